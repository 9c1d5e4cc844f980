#pragma once

#include <map>
#include <string>

#include "bake/drawing.h"

namespace quorbel::bake {

// An attribute that goes into the index or a file name: letters, digits, '_' and '-' only.
std::string plain_name(const declaration& declared, const char* attribute);

// Sees to it that every sprite, mirror and font has a name of its own.
class name_register {
 public:
  // The drawing has to outlive the register.
  void enter(const drawing& art);

 private:
  void enter(const std::string& name, const element& source);

  std::map<std::string, element> taken_;
};

}  // namespace quorbel::bake
