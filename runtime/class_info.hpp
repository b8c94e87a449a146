#pragma once
// What an object class is: its game name and its parent. Class queries of a
// parent see its subclasses.

#include <map>
#include <memory>
#include <string>

namespace rt {

class Instance;

struct ClassInfo {
  const char* name;
  const ClassInfo* parent;

  [[nodiscard]] bool isA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c != nullptr; c = c->parent) {
      if (c == &other) return true;
    }
    return false;
  }
};

/// Declares an object class: its game name (the C++ name) and its parent.
/// Put it first in the class body.
#define NV_CLASS(Name, Parent)                                               \
 public:                                                                     \
  static const ::rt::ClassInfo& classInfo() {                                \
    static const ::rt::ClassInfo info{#Name, &Parent::classInfo()};          \
    return info;                                                             \
  }                                                                          \
  [[nodiscard]] const ::rt::ClassInfo& info() const override { return classInfo(); } \
                                                                             \
 private:

/// The classes a game can create by name (scene layouts, scripts).
class ClassRegistry {
 public:
  // A plain function, not a std::function: one of these per class would
  // bring its own wrapper type (code and type name) into the program.
  using Factory = std::unique_ptr<Instance> (*)();

  template <class T>
  void add() {
    entries_[T::classInfo().name] = Entry{&T::classInfo(), &makeOne<T>};
  }
  [[nodiscard]] const ClassInfo* find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.info;
  }
  [[nodiscard]] std::unique_ptr<Instance> make(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.factory();
  }

 private:
  template <class T>
  static std::unique_ptr<Instance> makeOne() {
    return std::make_unique<T>();
  }
  struct Entry {
    const ClassInfo* info;
    Factory factory;
  };
  std::map<std::string, Entry> entries_;
};

}  // namespace rt
