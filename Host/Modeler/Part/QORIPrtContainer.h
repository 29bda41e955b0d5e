#pragma once
// The feature container of a part document, as the modeler and its public callers see it.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"

class QORIZviMechanicalFeature;

class QORIPrtContainer : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrtContainer);

 public:
  /// The part feature of the container; empty when it has none yet.
  virtual QORISpecObject_var GetPart() = 0;
  /// The container itself.
  virtual QORIContainer_var GetSpecContainer() = 0;
  /// The container of the document's computed geometry; empty when there is none.
  virtual QORIContainer_var GetGeometricContainer() = 0;
  /// The same container as GetGeometricContainer.
  virtual QORIContainer_var GetResultContainer() = 0;
  /// The container of the document's naming graph; empty when there is none.
  virtual QORIContainer_var GetBRepContainer() = 0;
};
using QORIPrtContainer_var = QORHandle<QORIPrtContainer>;

class QORIZviPrtContainer : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviPrtContainer);

 public:
  /// The part feature; `part` is emptied first. E_FAIL when the container cannot hold one.
  virtual HRESULT GetMechanicalPart(QORHandle<QORIZviMechanicalFeature>& part) = 0;
  /// The geometry container; S_OK in every case, `container` empty when there is none.
  virtual HRESULT GetGeometricContainer(QORIContainer_var& container) = 0;
};
using QORIZviPrtContainer_var = QORHandle<QORIZviPrtContainer>;

/// The part feature of a part's feature container; empty for a null object or any other container.
template <class Container>
QORISpecObject_var PartOfContainer(const Container& container) {
  const auto partContainer = As<QORIPrtContainer>(container);
  return partContainer ? partContainer->GetPart() : QORISpecObject_var();
}

/// The part feature of the container that holds a feature; empty for a null object, one that is no
/// feature, or a feature outside a part's container.
template <class Object>
QORISpecObject_var PartOf(const Object& object) {
  const auto feature = As<QORISpecObject>(object);
  return feature ? PartOfContainer(feature->GetFeatContainer()) : QORISpecObject_var();
}
