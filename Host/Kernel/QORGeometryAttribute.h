#pragma once
// Attributes that callers put on kernel objects: each is kept by its object under its identifier and goes
// with it. Identifiers are registered with the kernel, which can then make an attribute of one in its
// initial state. Attributes are not streamed with their objects.

#include <memory>
#include <string>

class QORGeometryAttribute {
 public:
  virtual ~QORGeometryAttribute() = default;
  /// The identifier the object keeps the attribute under.
  virtual const char* GetAttributeId() const = 0;
};

class QORAttributeIdentifiers {
 public:
  using Creator = std::unique_ptr<QORGeometryAttribute> (*)();
  /// Registers an identifier, as a kind of `baseName`, made by `create`; a second registration of the same
  /// identifier changes nothing.
  static void Register(const char* className, const char* attributeName, const char* baseName, Creator create);
  static int IsRegistered(const char* attributeName);
  /// The class registered for the identifier; empty when none is.
  static std::string ClassOf(const char* attributeName);
  /// A new attribute of the identifier in its initial state; null when the identifier is not registered.
  static std::unique_ptr<QORGeometryAttribute> Create(const char* attributeName);
};
