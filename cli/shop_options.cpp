/*
 * Turns the raw texts of the shop options into engine::ShopSettings. The step is read first, since
 * the minimum is counted in steps and the price is per yard or per metre according to the step's
 * unit. Lengths and the price go through the locale conversion and then an engine reader; when
 * either gives nothing, control falls through to a single UsageError that names the option and
 * quotes the value.
 */
#include "shop_options.h"

#include "unit_words.h"

#include <string>

namespace {

std::string quoted(const std::string &value) { return "'" + value + "'"; }

// `value` split into its number (in the engine's bytes) and its unit, or nothing.
struct NumberAndUnit
{
    std::string number;
    Unit unit;
};

// A value without a unit word and one that cannot be converted give the same empty result, so
// callers need only one message.
std::optional<NumberAndUnit> numberAndUnit(const std::string &value, LocaleText &locale)
{
    const std::optional<UnitSplit> split = splitUnit(value);
    if (!split)
        return std::nullopt;
    std::string buffer;
    const std::optional<std::string_view> ansi = locale.toAnsi(split->lengthText, buffer);
    if (!ansi)
        return std::nullopt;
    // Copies the number, so that the result does not depend on the local `buffer`.
    return NumberAndUnit { std::string(*ansi), split->unit };
}

// A text that cannot be read and a readable length that is no step of the shop, such as 20cm, both
// fall through to the same throw.
engine::ShopStep stepFrom(const std::string &value, char separator, LocaleText &locale)
{
    if (const std::optional<NumberAndUnit> read = numberAndUnit(value, locale)) {
        if (const std::optional<engine::ShopStep> step =
                engine::readShopStep(read->unit, read->number, separator))
            return *step;
    }
    throw UsageError { "--sold-by takes one of 1/8yd, 1/4yd, 1/2yd, 1yd, 1cm, 10cm, 25cm, 50cm, "
                       "100cm, not "
        + quoted(value) };
}

// The result is a count of steps, not a length: 50cm with a step of 25cm is 2.
std::int64_t minimumFrom(
    const std::string &value, engine::ShopStep step, char separator, LocaleText &locale)
{
    if (const std::optional<NumberAndUnit> read = numberAndUnit(value, locale)) {
        if (const std::optional<std::int64_t> steps =
                engine::readMinimumSteps(step, read->unit, read->number, separator))
            return *steps;
    }
    const std::string units =
        step.unit == Unit::Yards ? "yards or inches" : "metres or centimetres";
    throw UsageError { "--minimum takes a whole number of steps of " + engine::stepText(step)
        + " in " + units + ", not " + quoted(value) };
}

// `step` serves only the message here; the value has no unit of its own, so all of it goes to the
// reader.
engine::Price priceFrom(
    const std::string &value, engine::ShopStep step, char separator, LocaleText &locale)
{
    std::string buffer;
    if (const std::optional<std::string_view> ansi = locale.toAnsi(value, buffer)) {
        if (const std::optional<engine::Price> price = engine::readPrice(*ansi, separator))
            return *price;
    }
    // Written with the separator in force, so that the example can be typed as shown.
    const std::string example = separator == ',' ? "14,99" : "14.99";
    throw UsageError { "--price takes the price of one "
        + std::string(step.unit == Unit::Yards ? "yard" : "metre")
        + " with up to four decimals and no thousands separator, such as " + example + ", not "
        + quoted(value) };
}

int digitsFrom(const std::string &value)
{
    // Exactly one digit: "02" and "+2" are refused. The message here and the text in valueOptions
    // spell the digits out, so a new MaxMinorDigits means editing both.
    if (value.size() == 1 && value[0] >= '0' && value[0] <= '0' + engine::MaxMinorDigits)
        return value[0] - '0';
    throw UsageError { "--price-digits takes 0, 1, 2 or 3, not " + quoted(value) };
}

} // namespace

std::optional<engine::ShopSettings> shopSettingsFrom(
    const Options &options, char separator, LocaleText &locale)
{
    if (!options.soldBy) {
        // Without a step these options would have no effect, so the first one given, in this
        // order, is reported instead of being ignored.
        for (const auto &[given, name] :
            { std::pair { &options.minimum, "--minimum" }, std::pair { &options.price, "--price" },
                std::pair { &options.priceDigits, "--price-digits" } }) {
            if (*given)
                throw UsageError { std::string(name) + " needs --sold-by, the shop's step" };
        }
        return std::nullopt;
    }
    // Members not set here or below keep the engine's defaults.
    engine::ShopSettings settings { .step = stepFrom(*options.soldBy, separator, locale) };
    if (options.minimum)
        settings.minimumSteps = minimumFrom(*options.minimum, settings.step, separator, locale);
    if (options.price)
        settings.price = priceFrom(*options.price, settings.step, separator, locale);
    if (options.priceDigits)
        settings.minorDigits = digitsFrom(*options.priceDigits);
    return settings;
}
