/*
 * Sorts the split "--" options into one GeneratorOptions by their rows in kGeneratorOptions,
 * keeping those that do not fit as typed for the caller to report.
 */
#include "generator/run/long_options.h"

namespace bbs {
namespace {

const GeneratorOption* RowOf(const LongOption& option) {
  for (const GeneratorOption& row : kGeneratorOptions) {
    if (row.form.name == option.name) return &row;
  }
  return nullptr;
}

}  // namespace

GeneratorOptions ReadGeneratorOptions(const std::vector<LongOption>& options) {
  GeneratorOptions read;
  for (const LongOption& option : options) {
    const GeneratorOption* row = RowOf(option);
    if (row != nullptr && row->form.takesValue && !option.value) {
      read.valueless.push_back(option.AsTyped());
    } else if (row == nullptr || row->form.takesValue != option.value.has_value() ||
               (row->nonEmpty && option.value->empty())) {
      // "--check=1" and "--html=" end here, while "--board=" passes with an empty value.
      read.unknown.push_back(option.AsTyped());
    } else if (row->flag != nullptr) {
      read.*(row->flag) = true;
    } else {
      // When an option is repeated, the last value stands.
      read.*(row->value) = *option.value;
    }
  }
  return read;
}

}  // namespace bbs
