#pragma once
// A runtime with forms designed inline by the test, and a log of the events
// their handlers saw.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/runtime.h"
#include "forms/user_input.h"

namespace kelvorin::forms::testing {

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
