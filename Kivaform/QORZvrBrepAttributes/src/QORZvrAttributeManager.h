#pragma once
// What the attribute services share: the B-rep feature manager of one task, made by the host's factory for
// the configuration value (1 attributes, 0 colours) and given the part's configuration of that kind; the
// master of a feature; and the entries a specific element or a sketch adds to a face's parent list.

#include "Host/Documents/QORINamingContext.h"
#include "Host/Modeler/Colors/QORIZviFtrBRepManagerForZVD.h"
#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrNodesAndFeatureList.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

inline HRESULT QORZvrMakeAttributeManager(const QORBaseUnknown_var& object, int configuration,
                                          QORIZviFtrBRepManagerForZVD_var& manager) {
  const HRESULT made =
      QORZviFtrBRepManagerForZVDFactory::CreateFtrBRepManagerForZVDFactory(object, configuration, manager);
  if (FAILED(made) || !manager) return FAILED(made) ? made : E_FAIL;
  const QORSoftwareConfiguration_var part = configuration == 1
                                                ? QORZvlApplicativeAttributesAlgoConfig::RetrieveConfigOnPart(object)
                                                : QORZvlGPAlgoConfig::RetrieveConfigOnPart(object);
  manager->SetConfiguration(part.Get());
  return S_OK;
}

/// The feature of the first entry of a list of sub-elements that is a B-rep access with a feature. The faces
/// of one request share their part, whose configuration the manager needs: a null or foreign first entry must
/// not leave it without one.
template <class Faces>
QORISpecObject_var QORZvrFirstFeatureOf(const Faces& faces) {
  for (const auto& face : faces)
    if (const auto access = As<QORIBRepAccess>(face))
      if (QORISpecObject_var feature = access->GetFeature()) return feature;
  return QORISpecObject_var();
}

/// The feature's master; a feature that the master query names nothing for is its own master.
inline QORISpecObject_var QORZvrMasterOf(const QORISpecObject_var& feature) {
  if (!feature) return QORISpecObject_var();
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
  return master ? master : feature;
}

/// For an entry whose feature is a specific element or a sketch, the entries of the features its nodes were
/// made from: the ancestors of a node's single parent, or the face of the element the node's key names.
void QORZvrAddSpecificElementParents(QORZvrNodesAndFeatureList& list, const QORListPtrQORBrpObject& nodes,
                                     const QORISpecObject_var& feature, const QORINamingContext_var& context);
