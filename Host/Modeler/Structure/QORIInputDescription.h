#pragma once
// What a feature does with its inputs: whether it creates its result or modifies a main input, which input
// that is, and the features it modifies. The modeler reads it to order features and to tell modifications
// apart.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIInputDescription : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIInputDescription);

 public:
  /// 0 a feature that creates its result, 1 one that modifies its main input, 2 one with a main input that
  /// it does not modify.
  enum FeatureType : std::int32_t { FeatureType_Creation = 0, FeatureType_Modification = 1, FeatureType_Other = 2 };

  virtual HRESULT GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) = 0;
  virtual HRESULT GetMainInput(QORBaseUnknown_var& input) = 0;
  virtual HRESULT GetFeatureType(FeatureType& type) = 0;
  /// The features whose values dimension this one (its parameters' owners).
  virtual HRESULT GetListOfDimensioningFeatures(QORListValQORBaseUnknown_var& features) = 0;
};
using QORIInputDescription_var = QORHandle<QORIInputDescription>;

/// Whether the object describes itself as a modification of its main input; false when it gives no type.
inline bool IsModification(const QORBaseUnknown_var& object) {
  const auto description = As<QORIInputDescription>(object);
  QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Creation;
  return description && SUCCEEDED(description->GetFeatureType(type)) &&
         type == QORIInputDescription::FeatureType_Modification;
}

/// The main input that the object describes; empty when it has no description or gives none.
inline QORBaseUnknown_var MainInputOf(const QORBaseUnknown_var& object) {
  const auto description = As<QORIInputDescription>(object);
  QORBaseUnknown_var input;
  if (description) description->GetMainInput(input);
  return input;
}
