/*
 * Keeps a whole ini document in SimpleIni and reads and writes one named section of it.
 */
#include "frame/ini.h"

// Compiled here from its header: the packaged library would bring ICU along.
#define SI_IMPLEMENTATION
#define SI_NO_CONVERSION
#include <SimpleIni.h>

namespace quorbel {

struct ini_section::contents : CSimpleIniA {};

// The name is kept as a pointer, so its text has to outlive the object.
ini_section::ini_section(const char* name, std::string_view document)
    : name_(name), contents_(std::make_unique<contents>()) {
  contents_->SetUnicode();
  contents_->SetSpaces(false);
  contents_->LoadData(document.data(), document.size());
}

// Defined here because unique_ptr needs the complete contents type to delete it.
ini_section::~ini_section() = default;

bool ini_section::exists() const { return contents_->GetSection(name_) != nullptr; }

std::string_view ini_section::get(const char* key) const {
  return contents_->GetValue(name_, key, "");
}

void ini_section::set(const char* key, const std::string& value) {
  contents_->SetValue(name_, key, value.c_str());
}

std::string ini_section::text() const {
  std::string document;
  contents_->Save(document);
  return document;
}

}  // namespace quorbel
