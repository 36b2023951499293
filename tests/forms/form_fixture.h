#pragma once
// A runtime with forms designed inline by the test, and a log of the events
// their handlers saw.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/observer.h"
#include "forms/runtime.h"
#include "forms/user_input.h"

namespace kelvorin::forms::testing {

// A view that hears nothing: a test overrides only what it listens for.
class QuietObserver : public FormObserver {
public:
    void FormLoaded(Form&) override {}
    void FormUnloading(Form&) override {}
    void FormShown(Form&) override {}
    void FormHidden(Form&) override {}
    void FormChanged(Form&) override {}
    void FormActivated(Form&) override {}
    void FormRefresh(Form&) override {}
    void ControlAdded(Control&) override {}
    void ControlChanged(Control&, Prop) override {}
    void FocusChanged(Control*) override {}
    void ProgramEnded() override {}
};

class FormTest : public ::testing::Test {
protected:
    FormRuntime runtime;
    std::vector<std::string> log;

    void Record(std::string what) { log.push_back(std::move(what)); }

    std::string Joined() const
    {
        std::string all;
        for (const auto& entry : log) {
            if (!all.empty()) all += ' ';
            all += entry;
        }
        return all;
    }
};

}  // namespace kelvorin::forms::testing
