// The colour, attribute and selection-set services are not written yet: colours are not on naming nodes,
// and the services that would have to work refuse.

#include "Kivaform/QORZvrBrepAttributes/QORZvrApplicativeAttributes.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepSelSetServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnBrpFtrServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnFeatureServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnScopeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPGNFeatureHelper.h"

HRESULT QORZvrBRepSelSetServices::ProcessOnGeometricalElementUpdated(const QORISpecObject_var&) { return E_NOTIMPL; }
HRESULT QORZvrBRepSelSetServices::ProcessOnGeometricalElementCreated(const QORISpecObject_var&) { return E_NOTIMPL; }
HRESULT QORZvrColorOnNodeServices::UpdateMyNodeAndScopeProperty(const QORISpecObject_var&, bool) { return E_NOTIMPL; }
HRESULT QORZvrBRepAttributeServices::Clean_FB_on_Feature(const QORISpecObject_var&, int, int) { return E_NOTIMPL; }
unsigned char QORZvrColorOnNodeServices::COLORS_ON_NODES(const QORISpecObject_var&) { return 0; }
HRESULT QORZvrColorOnNodeServices::GetTrueColorMode(const QORBaseUnknown_var&, QORBrpGraph*, int) { return E_NOTIMPL; }
HRESULT QORZvrColorOnNodeServices::GetGraphHYXToJNWBreakPropagMode(const QORBaseUnknown_var&, int& mode) {
  mode = 0;
  return E_NOTIMPL;
}
HRESULT QORZvrColorOnNodeServices::DeclaregenerCopyNodes(QORBrpScope*, int) { return E_NOTIMPL; }
HRESULT QORZvrColorOnNodeServices::DeclaregenerCopyNodesForTransformationFeature(QORBrpScope*, int*) {
  return E_NOTIMPL;
}
HRESULT QORZvrColorOnScopeServices::InitializeAbsorptionStatus(QORBrpScope*, const QORISpecObject_var&, unsigned char) {
  return E_NOTIMPL;
}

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
                                               const QORBaseUnknown_var&) {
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

// No graphic-property operator is chosen yet: none is handed out, and the base answers nothing.
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPOperator.h"
QORZvrGPOperator::~QORZvrGPOperator() = default;
HRESULT QORZvrGPOperator::GetGPOperator(QORBaseUnknown_var, QORZvrGPOperator*& op) {
  op = nullptr;
  return E_NOTIMPL;
}
HRESULT QORZvrGPOperator::GetColorOnFacesAndReturnNotFoundCells(QORISpecObject_var, QORListValQORBaseUnknown_var&,
                                                                QORListValQORBaseUnknown_var&, QORZvrGPValuesByTag&,
                                                                int, unsigned char*) {
  return E_NOTIMPL;
}
HRESULT QORZvrGPOperator::IsDefaultGPLumo(const QORISpecObject_var&, unsigned int, unsigned int, unsigned int,
                                          unsigned int, unsigned char& defaultColor, unsigned char& defaultOpacity) {
  defaultColor = 0;
  defaultOpacity = 0;
  return E_NOTIMPL;
}
HRESULT QORZvrGPOperator::GetCellsToColor(QORListPtrQORBrpObject&, const QORISpecObject_var&,
                                          QORListValQORBaseUnknown_var&, QORListPtrQORBrpObject*, unsigned char) {
  return E_NOTIMPL;
}
HRESULT QORZvrGPOperator::GetCellsForColors(const QORISpecObject_var&, const QORISpecObject_var&,
                                            QORListValQORBaseUnknown_var&, QORZvrUnGroupOperator*) {
  return E_NOTIMPL;
}
// The settings ask for no colour synchronisation on naming nodes yet.
HRESULT QORZvrColorOnFeatureServices::IsColorSynchroRequieredBySettingsForNodes(const QORBaseUnknown_var& object) {
  return object ? S_FALSE : E_INVALIDARG;
}
// Colours are not on naming nodes: no feature's nodes are ready to be managed, and no copied scope is
// synchronised.
HRESULT QORZvrColorOnNodeServices::IsThisFeatureReadyForManage(const QORBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT QORZvrBRepAttributeServices::IsSynchronizationNecessary(QORBrpScope*, int, int& need, int&, int,
                                                                QORBrpBucketTable*, QORBrpGraph*) {
  need = 0;
  return E_NOTIMPL;
}
HRESULT QORZvrBRepAttributeServices::SynchroAttributesOnCopyPaste(QORBrpScope*, QORBrpScope*, int, int, int) {
  return E_NOTIMPL;
}

// Graphic properties on nodes are not managed per feature yet: no feature is under mixed management and no
// scope is marked.
QORZvrGPGNFeatureHelper::QORZvrGPGNFeatureHelper(const QORBaseUnknown_var& feature) : feature_(feature) {}
HRESULT QORZvrGPGNFeatureHelper::EnableGP_GNMixedBoolForThisFeature(unsigned char& enable) {
  enable = 0;
  return E_NOTIMPL;
}
HRESULT QORZvrGPGNFeatureHelper::OnBreaksGPContinuityChange() { return E_NOTIMPL; }
// No scope carries a visual attribute while colours are not on naming nodes.
HRESULT QORZvrColorOnScopeServices::GetFeatureAbsorptionStatus(const QORISpecObject_var&, int&) { return E_FAIL; }

// The graphic property of a node in its context is not computed yet: no component hands a record out, and
// a record knows no value, owner or priority.
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextGPSingleton.h"
QORZvrColorOnContextGPSingleton::~QORZvrColorOnContextGPSingleton() = default;
HRESULT QORZvrColorOnContextGPSingleton::GetValue(QORVisPropertyType, QORVisPropertiesValues&, unsigned char& flag) {
  flag = 1;
  return E_NOTIMPL;
}
std::uint32_t QORZvrColorOnContextGPSingleton::GetOwner(QORVisPropertyType) { return 0; }
std::uint16_t QORZvrColorOnContextGPSingleton::GetPriority(QORVisPropertyType) { return 0; }
