#include "engine/GaCoupling.h"

#include <cmath>

bool GaSameChromosome(const GaChromosome& a, float fitnessA, const GaChromosome& b, float fitnessB) {
  bool sameFitness = fitnessA == fitnessB || (std::isnan(fitnessA) && std::isnan(fitnessB));
  return sameFitness && a == b;
}
