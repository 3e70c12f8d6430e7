// The common headers and GoogleTest's, compiled once for every test program (cmake/tb_pch.cmake).
#pragma once
#include "common.hpp"

#include <gtest/gtest.h>
