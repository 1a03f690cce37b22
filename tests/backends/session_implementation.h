#pragma once

// The body of a Session, included by session_native.cpp and session_mpfr.cpp only: each compiles
// it against its own backend, so everything here has internal linkage.

#include "backend_session.h"

#include <engine/engine.h>
#include <support/extended_values.h>
#include <support/fake_box.h>

namespace backends {
namespace {

    std::string errorText(const engine::Exception &error)
    {
        return std::string(error.className()) + ": " + error.message();
    }

    class EngineSession final : public Session
    {
    public:
        Shown run(const Step &step) override
        {
            auto &[window, converter] = fake;
            testing_support::FakeBox &box = *window.all[step.box];
            converter.decimalSeparator = step.separator;
            // As the window's handlers do it: Enter records the box with the focus in it; the
            // button finds it recorded when the focus left it, the caret where the user left it.
            box.type(step.text);
            if (!step.byEnter)
                box.placeCaret(static_cast<int>(step.text.size() / 2));
            window.focused = step.byEnter ? &box : nullptr;
            converter.recordEntry(box);

            Shown shown;
            try {
                converter.Calculate();
            } catch (const engine::Exception &error) {
                shown.error = errorText(error);
            }
            shown.texts = window.texts();
            shown.yards = testing_support::bitsText(converter.FYards);
            shown.metres = testing_support::bitsText(converter.FMetres);
            shown.focused = window.focused ? static_cast<int>(window.indexOf(*window.focused)) : -1;
            shown.selectionStart = box.selectionStart();
            shown.cursor = box.cursor();
            return shown;
        }

    private:
        testing_support::FakeConverter fake;
    };

} // namespace
} // namespace backends
