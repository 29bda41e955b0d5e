#pragma once
// What migration code needs of the feature modeler: the attributes that link to a given attribute.

#include <memory>

#include "Host/Features/QORISpecAttribute.h"

/// Static services for the migration of stored features.
class QORZvrOsmMigrServices {
 public:
  QORZvrOsmMigrServices() = delete;

  /// The attributes that link to `attribute` and whose owner answers the interface named `interfaceName`, in
  /// the modeler's order; null when there is none, when the attribute is empty or has no owner, or when its
  /// owner has no key of its name.
  static std::unique_ptr<QORListValQORISpecAttribute_var> InverseAttrLink(const QORISpecAttribute_var& attribute,
                                                                          const char* interfaceName);
};
