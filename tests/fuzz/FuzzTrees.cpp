// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz of the tree operations: trees decoded from the input (or generated on draws
// taken from it) are normalised, crossed and mutated, and after every step the tree
// must keep the invariants and the normal form, normalisation must keep its value,
// crossover must leave both parents as they were, and the value of every result must
// be that of the plain rendering of the same operation (PlainTree.h). ASan reports
// anything that leaks.
//
// Every random draw comes from a script built from the input: the script holds values
// inside the bounds that the operation asks for, including the rejected draws of its
// redraw loops, and must be used up exactly.
//
// Input: a byte of modes (numbers: the game's rule, other small numbers or any 32-bit
// values; whether the first tree is generated at random; whether decoded trees are
// normalised first), the numbers, the two trees, then up to kRounds operations of one
// byte each (crossover or mutation, on which tree, with backup and undo or not)
// followed by their draws.
//
// Each input runs once without a record of its steps; only when a property breaks is
// it run again with the record, so that the report names every step that led there.
// Writing the record of every run cost more than the operations it records.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "NormalFormCheck.h"
#include "PlainTree.h"
#include "TreeNotation.h"
#include "chromosome/RkaChromosome.h"
#include "chromosome/RkaCrossover.h"
#include "chromosome/RkaFitnessOperation.h"
#include "chromosome/RkaMutation.h"
#include "chromosome/TreeNormalisation.h"
#include "engine/GaRandom.h"

namespace {

using FuzzSupport::ByteReader;
using PlainTrees::Tree;
using RKA::RkaChromosome;

constexpr int32_t kRounds = 12;
// Rejected draw pairs that an input may ask for before the script falls back on a
// pair that is always accepted.
constexpr int32_t kMaxRejected = 6;

// Thrown by a broken property in a run without the record, to run the input again with it.
struct RunAgainWithRecord {};

struct Rig {
  explicit Rig(bool recording) : recording(recording) {}

  RKA::RkaChromosomeConfig config;
  RKA::RkaFitnessOperation fitness;
  RKA::RkaCrossover crossover;
  RKA::RkaMutation mutation;
  PlainTrees::Numbers numbers{};
  const bool recording;
  std::string trail;  // the steps so far, for the report; kept only when recording

  // Adds the text that describe() gives to the record, when there is one.
  template <typename Describe>
  void Note(const Describe& describe) {
    if (recording) trail += describe();
  }

  [[noreturn]] void Fail(const std::string& what) const {
    if (!recording) throw RunAgainWithRecord{};
    FuzzSupport::Fail(what + "\n  numbers: " + FuzzSupport::DescribeNumbers(numbers) + "\n  steps:" + trail);
  }
};

RkaChromosome& Rka(const GaChromosomePtr& chromosome) { return static_cast<RkaChromosome&>(*chromosome); }

std::string Show(const Rig& rig, const RKA::ExpressionNode* root) {
  return PlainTrees::Describe(root) + " = " +
         TreeNotation::Print(root, rig.numbers.data());
}

std::string JoinDraws(const std::vector<int32_t>& draws) {
  std::string text;
  for (int32_t draw : draws) text += " " + std::to_string(draw);
  return text;
}

// The result of a step that ends in normalisation, against the tree that the step makes
// before normalising: the invariants, the normal form, the same value, and no number
// that that tree does not use.
void CheckResult(const Rig& rig, const RkaChromosome& chromosome, const char* step, const PlainTrees::Node& expected) {
  const auto fail = [&](const std::string& what) {
    rig.Fail(std::string(step) + ": " + what + "\n  before normalisation: " + PlainTrees::Describe(expected));
  };
  const std::string broken = TreeNotation::CheckInvariants(chromosome.root);
  if (!broken.empty()) fail("invariant broken: " + broken);
  const std::string fault = TreeNotation::CheckNormalForm(chromosome.root, rig.numbers.data());
  if (!fault.empty()) fail("not in normal form: " + fault + " in " + Show(rig, chromosome.root));
  const int32_t value = PlainTrees::Value(expected, rig.numbers);
  const int32_t actual = RKA::EvaluateTree(chromosome.root, rig.numbers.data());
  if (actual != value)
    fail("value " + std::to_string(actual) + " instead of " + std::to_string(value) + " in " +
         Show(rig, chromosome.root));
  const std::vector<int32_t> allowed = PlainTrees::LeafIndices(expected);
  for (int32_t index : PlainTrees::LeafIndices(chromosome.root)) {
    bool found = false;
    for (int32_t candidate : allowed) found = found || candidate == index;
    if (!found) fail("number " + std::to_string(index) + " appeared in " + Show(rig, chromosome.root));
  }
}

void CheckScriptUsed(const Rig& rig, const GaScriptedDraws& script, const char* step) {
  if (script.IntegersLeft() != 0 || script.FloatsLeft() != 0)
    rig.Fail(std::string(step) + ": " + std::to_string(script.IntegersLeft()) + " integer and " +
             std::to_string(script.FloatsLeft()) + " float draws left unused");
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Everything a step must leave alone in a chromosome.
struct Snapshot {
  const RKA::ExpressionNode* root;
  std::string tree;
  float fitness;

  explicit Snapshot(const RkaChromosome& chromosome)
      : root(chromosome.root),
        tree(PlainTrees::Describe(chromosome.root)),
        fitness(chromosome.GetFitness()) {}

  bool Same(const RkaChromosome& chromosome) const {
    return TreeNotation::CheckInvariants(chromosome.root).empty() && chromosome.root == root &&
           PlainTrees::Describe(chromosome.root) == tree &&
           SameBits(chromosome.GetFitness(), fitness);
  }
};

void CheckedNormalise(Rig& rig, RkaChromosome& chromosome) {
  const Tree before = PlainTrees::FromExpression(chromosome.root);
  rig.Note([] { return ", normalised"; });
  RKA::NormaliseTree(chromosome);
  CheckResult(rig, chromosome, "normalisation", *before);
}

GaChromosomePtr DecodedChromosome(Rig& rig, ByteReader& reader, bool normalise) {
  Tree tree = PlainTrees::Decode(reader);
  rig.Note([&] { return "\n    decoded tree " + PlainTrees::Describe(*tree); });
  GaChromosomePtr chromosome(new RkaChromosome(&rig.config));
  Rka(chromosome).root = PlainTrees::ToExpression(*tree);
  const std::string broken = TreeNotation::CheckInvariants(Rka(chromosome).root);
  if (!broken.empty()) rig.Fail("decoded tree " + PlainTrees::Describe(*tree) + ": " + broken);
  if (normalise) CheckedNormalise(rig, Rka(chromosome));
  chromosome->UpdateFitness();
  return chromosome;
}

GaChromosomePtr RandomChromosome(Rig& rig, ByteReader& reader) {
  std::vector<int32_t> draws = {1 + reader.Below(6)};
  for (int32_t last = draws[0] - 1; last >= 1; --last) {
    draws.push_back(reader.Below(last + 1));
    draws.push_back(reader.Below(last + 1));
    draws.push_back(1 + reader.Below(4));
  }
  const Tree expected = PlainTrees::Generate(draws);
  rig.Note([&] { return "\n    random tree, draws" + JoinDraws(draws); });

  RkaChromosome prototype(&rig.config);
  GaChromosomePtr chromosome;
  {
    GaScriptedDraws script(draws, {});
    chromosome = prototype.CreateRandom();
    CheckScriptUsed(rig, script, "random tree");
  }
  if (Rka(chromosome).GetConfig() != &rig.config) rig.Fail("random tree: another configuration");
  CheckResult(rig, Rka(chromosome), "random tree", *expected);
  chromosome->UpdateFitness();
  return chromosome;
}

GaChromosomePtr CheckedCrossover(Rig& rig, const RkaChromosome& first, const RkaChromosome& second,
                                 ByteReader& reader) {
  const Tree firstTree = PlainTrees::FromExpression(first.root);
  const Tree secondTree = PlainTrees::FromExpression(second.root);
  const int32_t firstNodes = PlainTrees::CountNodes(*firstTree);
  const int32_t secondNodes = PlainTrees::CountNodes(*secondTree);

  // Pairs until one fits, offspring node first; the root of the offspring always fits.
  std::vector<int32_t> draws;
  int32_t replaced = 0;
  int32_t donor = 0;
  for (int32_t attempt = 0;; ++attempt) {
    const bool fallBack = attempt >= kMaxRejected || reader.Exhausted();
    replaced = fallBack ? 0 : reader.Below(firstNodes);
    donor = reader.Below(secondNodes);
    draws.push_back(replaced);
    draws.push_back(donor);
    if (PlainTrees::CrossoverFits(*firstTree, *secondTree, replaced, donor)) break;
  }
  const Tree expected = PlainTrees::Crossover(*firstTree, *secondTree, replaced, donor);
  rig.Note([&] { return "crossover, draws" + JoinDraws(draws); });

  const Snapshot firstBefore(first);
  const Snapshot secondBefore(second);
  GaChromosomePtr offspring;
  {
    GaScriptedDraws script(draws, {});
    offspring = rig.crossover.Apply(&first, &second);
    CheckScriptUsed(rig, script, "crossover");
  }
  if (!firstBefore.Same(first)) rig.Fail("crossover changed its first parent " + firstBefore.tree);
  if (!secondBefore.Same(second)) rig.Fail("crossover changed its second parent " + secondBefore.tree);
  if (!offspring || offspring.GetReferenceCount() != 1) rig.Fail("crossover: offspring not held once");
  if (!SameBits(offspring->GetFitness(), first.GetFitness()))
    rig.Fail("crossover: offspring's fitness not the first parent's");
  if (Rka(offspring).GetConfig() != first.GetConfig()) rig.Fail("crossover: offspring on another configuration");
  CheckResult(rig, Rka(offspring), "crossover", *expected);
  return offspring;
}

void CheckedMutation(Rig& rig, RkaChromosome& chromosome, ByteReader& reader, uint8_t operation) {
  Tree expected = PlainTrees::FromExpression(chromosome.root);
  const int32_t nodes = PlainTrees::CountNodes(*expected);
  // 128 gives exactly 0.5, the smallest choice of an exchange.
  const float choice = static_cast<float>(reader.Next()) / 256.0f;
  std::vector<int32_t> draws;
  if (choice < 0.5f || nodes < 2) {
    const int32_t position = reader.Below(nodes);
    draws.push_back(position);
    const bool isOperator = (*PlainTrees::PreorderSlots(expected)[static_cast<std::size_t>(position)])->kind != 0;
    const int32_t kind = isOperator ? 1 + reader.Below(4) : 0;
    if (isOperator) draws.push_back(kind);
    PlainTrees::ChangeNode(expected, position, kind);
  } else {
    // Non-root pairs until neither contains the other; the root's operands always qualify.
    int32_t first = 0;
    int32_t second = 0;
    for (int32_t attempt = 0;; ++attempt) {
      if (attempt >= kMaxRejected || reader.Exhausted()) {
        first = 1;
        second = 1 + PlainTrees::CountNodes(*expected->left);
      } else {
        first = 1 + reader.Below(nodes - 1);
        second = 1 + reader.Below(nodes - 1);
      }
      draws.push_back(first);
      draws.push_back(second);
      if (PlainTrees::Exchangeable(expected, first, second)) break;
    }
    PlainTrees::Exchange(expected, first, second);
  }
  const bool backUp = (operation & 4) != 0;
  const bool undo = (operation & 8) != 0;
  rig.Note([&] {
    return "mutation, choice " + std::to_string(choice) + ", draws" + JoinDraws(draws) +
           (backUp ? (undo ? ", undone" : ", kept") : "");
  });

  const Snapshot before(chromosome);
  const Tree original = PlainTrees::FromExpression(chromosome.root);
  if (backUp) chromosome.BackupBeforeMutation();
  {
    GaScriptedDraws script(draws, {choice});
    rig.mutation.Apply(&chromosome);
    CheckScriptUsed(rig, script, "mutation");
  }
  if (!SameBits(chromosome.GetFitness(), before.fitness)) rig.Fail("mutation changed the stored fitness");
  if (backUp != (chromosome.mutationBackup != nullptr)) rig.Fail("mutation touched the backup");
  CheckResult(rig, chromosome, "mutation", *expected);
  if (!backUp) return;
  if (undo) {
    chromosome.UndoMutation();
    const std::string broken = TreeNotation::CheckInvariants(chromosome.root);
    if (!broken.empty()) rig.Fail("undone mutation: " + broken);
    if (PlainTrees::Describe(chromosome.root) != PlainTrees::Describe(*original))
      rig.Fail("undone mutation: the tree is not the one before");
  } else {
    chromosome.KeepMutation();
  }
  if (chromosome.mutationBackup != nullptr) rig.Fail("backup left after keeping or undoing the mutation");
}

void Run(const uint8_t* data, std::size_t size, bool recording) {
  ByteReader reader(data, size);
  Rig rig(recording);
  rig.config.fitnessOperation = &rig.fitness;

  const uint8_t modes = reader.Next();
  switch (modes % 3) {
    case 0:
      rig.numbers = FuzzSupport::GameNumbers(reader);
      break;
    case 1:
      rig.numbers = FuzzSupport::OtherNumbers(reader);
      break;
    default:
      rig.numbers = FuzzSupport::AnyNumbers(reader);
      break;
  }
  for (std::size_t i = 0; i < rig.numbers.size(); ++i) rig.config.numbers[i] = rig.numbers[i];
  const bool normalise = (modes & 8) == 0;

  GaChromosomePtr trees[2];
  trees[0] = (modes & 4) != 0 ? RandomChromosome(rig, reader) : DecodedChromosome(rig, reader, normalise);
  trees[1] = DecodedChromosome(rig, reader, normalise);

  for (int32_t round = 0; round < kRounds && !reader.Exhausted(); ++round) {
    const uint8_t operation = reader.Next();
    const std::size_t which = (operation >> 1) & 1;
    rig.Note([&] { return "\n    tree " + std::to_string(which) + ": "; });
    if ((operation & 1) == 0) {
      // The offspring takes the first parent's place.
      trees[which] = CheckedCrossover(rig, Rka(trees[which]), Rka(trees[1 - which]), reader);
    } else {
      CheckedMutation(rig, Rka(trees[which]), reader, operation);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  try {
    Run(data, size, false);
  } catch (const RunAgainWithRecord&) {
    // Every draw comes from the input, so the same property breaks again, now reported.
    Run(data, size, true);
    FuzzSupport::Fail("a property broke in the first run of this input but not in the run with the record");
  }
  return 0;
}
