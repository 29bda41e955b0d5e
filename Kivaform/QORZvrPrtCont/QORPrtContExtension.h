#pragma once
// Gives the feature container of a part document its modeler services: it loads the mechanical start-ups,
// finds and lists them, finds the part, and hands out the document's geometry and naming containers.
//
// An extension of the late type "QORPrtCont". The part and the sibling containers are cached once found;
// the part only weakly, so that the cache keeps no part alive.

#include "Host/Documents/QORIContainer.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Kivaform/QORZvrPrtCont/QORIPrtStartUps.h"

class QORPrtContExtension : public QORIZviPrtContainer, public QORIPrtContainer, public QORIPrtStartUps {
  QOR_CLASS(QORPrtContExtension);

 public:
  QORISpecObject_var GetStartUp(const QORUnicodeString& name) override;
  std::unique_ptr<QORListValQORISpecObject_var> ListStartUps() override;
  void CreateStartUps() override;

  QORISpecObject_var GetPart() override;
  QORIContainer_var GetSpecContainer() override;
  QORIContainer_var GetGeometricContainer() override;
  QORIContainer_var GetResultContainer() override;
  QORIContainer_var GetBRepContainer() override;

  HRESULT GetMechanicalPart(QORHandle<QORIZviMechanicalFeature>& part) override;
  HRESULT GetGeometricContainer(QORIContainer_var& container) override;

 private:
  /// Which container of the document triple (specification, geometry, naming) a lookup wants.
  enum class Sibling { Geometry = 2, Naming = 3 };

  QORIContainer_var Self();
  /// The part, from the cache or from the container's first part object; E_FAIL when that object is no
  /// part or the container is a copy buffer.
  HRESULT FindPart(QORISpecObject_var& part);
  QORIContainer_var CachedSibling(QORIContainer_var& cache, Sibling which);
  QORIContainer_var LookUpSibling(Sibling which);
  /// Listens for the removal of the container, once, before anything is cached.
  void WatchRemoval();
  void ContainerRemoved();

  QORIContainer_var namingContainer_;
  QORIContainer_var zviGeometryContainer_;
  QORBaseUnknown_WR part_;
  std::int32_t removed_ = 0;
  QORIContainer_var geometryContainer_;
  bool watching_ = false;
};
