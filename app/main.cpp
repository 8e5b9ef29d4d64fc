#include "app/CReckoraApp.h"

int main(int argc, char** argv) {
  App::CReckoraApp application(argc, argv);
  return application.Run();
}
