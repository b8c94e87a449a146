#pragma once
// What an object class is: its game name and its parent. Class queries of a
// parent see its subclasses.

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace rt {

class Instance;

struct ClassInfo {
  const char* name;
  const ClassInfo* parent;
  /// Whether the class reacts to a tap on its image (it has a press or a
  /// release hook of its own or from a parent below Instance).
  bool taps = false;

  [[nodiscard]] bool isA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c != nullptr; c = c->parent) {
      if (c == &other) return true;
    }
    return false;
  }
};

/// Whether either hook is declared below Instance (the hooks' class is
/// the one that last declared them).
template <class Press, class Release>
constexpr bool hasTapHook(void (Press::*)(int), void (Release::*)(int)) {
  return !std::is_same_v<Press, Instance> || !std::is_same_v<Release, Instance>;
}

/// Declares an object class: its game name (the C++ name) and its parent.
/// Put it first in the class body.
#define NV_CLASS(Name, Parent)                                                             \
 public:                                                                                   \
  static const ::rt::ClassInfo& classInfo() {                                              \
    static const ::rt::ClassInfo info{#Name, &Parent::classInfo(),                         \
                                      ::rt::hasTapHook(&Name::onPress, &Name::onRelease)}; \
    return info;                                                                           \
  }                                                                                        \
  [[nodiscard]] const ::rt::ClassInfo& info() const override {                             \
    return classInfo();                                                                    \
  }                                                                                        \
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
  /// Every class's game name, in name order.
  [[nodiscard]] std::vector<std::string> names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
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
