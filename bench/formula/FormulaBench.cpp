// Profile formulas over a received frame: the engine through CalcParamFormula against muparser, which
// must parse the substituted text on every call just as the tool re-reads the formula each time.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <string>

#include "interp/ParamFormula.h"

namespace {

using varmex::Bytes;

const Bytes kFrame{0xAA, 0x04, 0x03, 0x00, 0x0F, 0x01, 0xF4, 0x07, 0x12, 0x34, 0x0B, 0xB8, 0x96, 0x00, 0x00};

const char* const kFormulas[] = {
    "(a1*256+a2)/10", "a3*256+a4", "(a7*256+a8)*0.1-273", "a5", "abs(a1-200)", "a1,120,121",
};

// A column that also lists text rows is evaluated by its first comma-separated item.
std::string firstItem(const std::string& text) { return text.substr(0, text.find(',')); }

void engine(benchmark::State& state) {
  const std::string column = kFormulas[state.range(0)];
  varmex::TMathParser parser;
  for (auto _ : state) {
    benchmark::DoNotOptimize(varmex::CalcParamFormula(parser, firstItem(column), 1, 0, kFrame, {}));
  }
  state.SetLabel(column);
  state.SetItemsProcessed(state.iterations());
}

void muparser(benchmark::State& state) {
  const std::string column = kFormulas[state.range(0)];
  mu::Parser parser;
  for (auto _ : state) {
    parser.SetExpr(varmex::ReplacePlaceholder(firstItem(column), kFrame, 4));
    benchmark::DoNotOptimize(parser.Eval());
  }
  state.SetLabel(column);
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(engine)->DenseRange(0, 5);
BENCHMARK(muparser)->DenseRange(0, 5);
