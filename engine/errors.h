#pragma once

#include <exception>
#include <string>
#include <utility>

namespace engine {

// Base of every error the engine raises; the window shows message() followed by a full stop.
class Exception : public std::exception
{
public:
    explicit Exception(std::string message)
        : text(std::move(message))
    {
    }
    const std::string &message() const noexcept { return text; }
    void setMessage(std::string message) { text = std::move(message); }
    const char *what() const noexcept override { return text.c_str(); }

private:
    std::string text;
};

// A text that is not a number of the expected syntax.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

// A non-zero whole number divided by zero.
class EZeroDivide : public Exception
{
public:
    EZeroDivide()
        : Exception("Floating point division by zero")
    {
    }
};

// Zero divided by zero, or a truncation whose result lies outside the 32-bit range.
class EInvalidOp : public Exception
{
public:
    EInvalidOp()
        : Exception("Invalid floating point operation")
    {
    }
};

// An extended value rounded to double beyond the double range.
class EOverflow : public Exception
{
public:
    EOverflow()
        : Exception("Floating point overflow")
    {
    }
};

// A 32-bit addition past 2147483647 (or below -2147483648).
class EIntOverflow : public Exception
{
public:
    EIntOverflow()
        : Exception("Integer overflow")
    {
    }
};

} // namespace engine
