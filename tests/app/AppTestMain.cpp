// The window tests need one QApplication for the whole run, on the offscreen
// platform unless the caller chose another (test discovery runs without ctest's
// environment).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "engine/GaInitialization.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  GaInitialize();
  const int result = RUN_ALL_TESTS();
  GaFinalize();
  return result;
}
