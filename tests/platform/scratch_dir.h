// A test fixture with a fresh scratch folder of its own, deleted when the
// test ends; the headless backend is reset first.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "tests/support/scratch_folder.h"

class ScratchDirTest : public ::testing::Test {
protected:
    explicit ScratchDirTest(const std::string& prefix) : scratch_(prefix), dir_(scratch_.path()) {}
    void SetUp() override { headless::Reset(); }
    std::string path(const std::string& name) const { return scratch_ / name; }

private:
    ScratchFolder scratch_;

protected:
    std::string dir_;
};
