// NUVELTAS, the estimate start (estimate_start.cpp).
#include "standins/estimate_standin.h"
#include "standins/nuveltas.h"

int main() {
  shop::standins::run_standin(shop::standins::estimate_standin("NUVELTAS"),
                              shop::standins::nuveltas::run);
}
