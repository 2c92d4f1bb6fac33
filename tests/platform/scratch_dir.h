// A test fixture with a fresh folder of its own beside the test binary,
// named after the test and deleted when it ends; the headless backend is
// reset first.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include <unistd.h>

#include "platform/headless.h"
#include "platform/platform.h"

class ScratchDirTest : public ::testing::Test {
protected:
    explicit ScratchDirTest(std::string prefix) : prefix_(std::move(prefix)) {}
    void SetUp() override {
        headless::Reset();
        dir_ = std::string(TEST_BINARY_DIR) + "/" + prefix_ + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        CreateDir(dir_);
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    std::string dir_;

private:
    std::string prefix_;
};
