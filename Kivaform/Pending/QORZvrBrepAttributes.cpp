// The colour, attribute and selection-set services that are not written yet: those that would have to work
// refuse.

#include "Kivaform/QORZvrBrepAttributes/QORZvrApplicativeAttributes.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepSelSetServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnBrpFtrServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnFeatureServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"

HRESULT QORZvrBRepSelSetServices::ProcessOnGeometricalElementUpdated(const QORISpecObject_var&) { return E_NOTIMPL; }
HRESULT QORZvrBRepSelSetServices::ProcessOnGeometricalElementCreated(const QORISpecObject_var&) { return E_NOTIMPL; }
HRESULT QORZvrBRepAttributeServices::Clean_FB_on_Feature(const QORISpecObject_var&, int, int) { return E_NOTIMPL; }

HRESULT QORZvrColorOnFeatureServices::GetGraphicProperties(const QORISpecObject_var&, QORMfGraphicInformations&, int) {
  return E_NOTIMPL;
}
HRESULT QORZvrColorOnFeatureServices::ApplyGraphicPropertiesWhenReorder(const QORISpecObject_var&,
                                                                        const QORMfGraphicInformations&,
                                                                        const QORMfGraphicInformations&, int&, int&,
                                                                        int&, int&) {
  return E_NOTIMPL;
}
HRESULT QORZvrColorOnFeatureServices::SendVisuEventForReorder(const QORISpecObject_var&, int, int, int, int) {
  return E_NOTIMPL;
}

// No feature is known to be an import without link, and no node carries a colour to remove.
HRESULT QORZvrBRepAttributeServices::IsImportWithoutLink(const QORBaseUnknown_var&) { return S_FALSE; }
HRESULT QORZvrBRepAttributeServices::RemoveGNColorOnNode(QORBrpObject*, int, int) { return E_NOTIMPL; }
HRESULT QORZvrColorOnBrpFtrServices::RemoveColorOnNodeForLiveShapeFeature(const QORBaseUnknown_var&,
                                                                          QORListPtrQORBrpObject&) {
  return E_NOTIMPL;
}
HRESULT QORZvrColorOnFeatureServices::Dispatch(const QORBaseUnknown_var&, int, QORVisPropertyType,
                                               const QORVisPropertiesValues&, unsigned int&, unsigned short&, short,
                                               QORIZvrColorOnContextServices::GPUpdateContext) {
  return E_NOTIMPL;
}

// The applicative attribute services are not written yet: an empty face list is refused as the real ones
// refuse it, and any other request is refused as not done.
namespace {
HRESULT NotYetOnFaces(const QORListValQORBaseUnknown_var& faces) { return faces.IsEmpty() ? E_INVALIDARG : E_NOTIMPL; }
}  // namespace

HRESULT QORZvrApplicativeAttributes::SetAttributesOnFaces(const QORListValQORBaseUnknown_var& faces,
                                                          QORListValQORUnicodeString**, QORListValQORBaseUnknown_var**,
                                                          QORRawCollint&) {
  return NotYetOnFaces(faces);
}
HRESULT QORZvrApplicativeAttributes::SetColorsOnFaces(const QORListValQORBaseUnknown_var& faces, const QORRawCollint&,
                                                      const QORRawCollint&, const QORRawCollint&, QORRawCollint&) {
  return NotYetOnFaces(faces);
}
HRESULT QORZvrApplicativeAttributes::GetColorsOnFaces(const QORListValQORBaseUnknown_var& faces, QORRawCollint&,
                                                      QORRawCollint&, QORRawCollint&) {
  return NotYetOnFaces(faces);
}
HRESULT QORZvrApplicativeAttributes::GetColorsAndOpacityOnFaces(const QORListValQORBaseUnknown_var& faces,
                                                                QORRawCollint&, QORRawCollint&, QORRawCollint&,
                                                                QORRawCollint&) {
  return NotYetOnFaces(faces);
}
HRESULT QORZvrApplicativeAttributes::GetAttributesOnFaces(const QORListValQORBaseUnknown_var& faces,
                                                          QORListValQORUnicodeString*, QORListValQORBaseUnknown_var*) {
  return NotYetOnFaces(faces);
}
HRESULT QORZvrApplicativeAttributes::RemoveColorsOnFaces(const QORListValQORBaseUnknown_var& faces) {
  return NotYetOnFaces(faces);
}
HRESULT QORZvrApplicativeAttributes::RemoveAttributesOnFaces(const QORListValQORBaseUnknown_var& faces,
                                                             QORListValQORUnicodeString**) {
  return NotYetOnFaces(faces);
}

// The graphic properties of a node are not read yet: no node gives any.
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"
HRESULT QORZvrVisPropServices::GetVisPropertiesFromNode(QORBrpObject* node, QORVisPropertiesValues&,
                                                        QORVisPropertyType) {
  return node ? E_NOTIMPL : E_FAIL;
}
// The settings ask for no colour synchronisation on naming nodes yet.
HRESULT QORZvrColorOnFeatureServices::IsColorSynchroRequieredBySettingsForNodes(const QORBaseUnknown_var& object) {
  return object ? S_FALSE : E_INVALIDARG;
}
// No copied scope is synchronised yet.
HRESULT QORZvrBRepAttributeServices::IsSynchronizationNecessary(QORBrpScope*, int, int& need, int&, int,
                                                                QORBrpBucketTable*, QORBrpGraph*) {
  need = 0;
  return E_NOTIMPL;
}
HRESULT QORZvrBRepAttributeServices::SynchroAttributesOnCopyPaste(QORBrpScope*, QORBrpScope*, int, int, int) {
  return E_NOTIMPL;
}

// The colour services on features that the colour-on-context component calls are not written yet.
HRESULT QORZvrColorOnFeatureServices::SetFeatureGraphicProperties(const QORISpecObject_var&,
                                                                  const QORVisPropertiesValues&, QORVisPropertyType) {
  return E_NOTIMPL;
}
HRESULT QORZvrColorOnFeatureServices::ResetFeatureGraphicProperties(const QORISpecObject_var&, QORVisPropertyType) {
  return E_NOTIMPL;
}
HRESULT QORZvrColorOnFeatureServices::WillColoringFeatureModifyPropertyOnCurrentFeature(const QORISpecObject_var&,
                                                                                        unsigned int,
                                                                                        const QORVisPropertiesValues&,
                                                                                        QORVisPropertyType) {
  return E_NOTIMPL;
}
HRESULT QORZvrColorOnFeatureServices::WillRemovingColorFeatureModifyCurrentFeature(const QORISpecObject_var&,
                                                                                   unsigned int, QORVisPropertyType) {
  return E_NOTIMPL;
}
