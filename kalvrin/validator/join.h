// Texts of the validators' messages, joined from pieces.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kalvrin::validator {

// The pieces one after the other. (GCC 12 warns falsely of an overlap where a literal is joined
// with `+` to a string made on the spot.)
inline std::string Join(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text.append(piece);
  return text;
}

}  // namespace kalvrin::validator
