#pragma once

#include <initializer_list>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "bake/files.h"
#include "bake/value.h"

namespace quorbel::bake {

struct source_file;

// A node of a source file, which knows its line and so can report its own faults.
struct element {
  const source_file* file = nullptr;
  pugi::xml_node node;

  std::string_view tag() const { return node.name(); }
  bool has(const char* attribute) const { return !node.attribute(attribute).empty(); }
  std::vector<element> children() const;

  // Whether it has no `if`, or one that holds.
  bool is_wanted(const scope& names) const;

  // An attribute, or a text node's text, with its expressions worked out.
  value get(pugi::xml_attribute attribute, const scope& names) const;
  std::string text(const char* attribute, const scope& names) const;  // empty if absent
  std::string required(const char* attribute, const scope& names) const;
  std::vector<value> list(const char* attribute, const scope& names) const;
  std::string content(const scope& names) const;

  // An attribute of exactly `count` numbers.
  std::vector<double> numbers(const char* attribute, std::size_t count, const scope& names) const;
  double number(const char* attribute, double fallback, const scope& names) const;
  int whole_number(const char* attribute, int fallback, const scope& names) const;

  void allow_only(std::initializer_list<std::string_view> attributes) const;

  std::string place() const;  // "file:line"
  [[noreturn]] void fail(const std::string& reason) const;
};

struct source_file {
  explicit source_file(const fs::path& file);
  source_file(fs::path file, std::string contents);  // as if the file held `contents`

  element root() const { return {this, document.document_element()}; }
  int line_at(std::ptrdiff_t offset) const;

  fs::path path;
  std::string text;
  pugi::xml_document document;
};

}  // namespace quorbel::bake
