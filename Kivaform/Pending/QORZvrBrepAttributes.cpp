// The colour, attribute and selection-set services that are not written yet: those that would have to work
// refuse.

#include "Kivaform/QORZvrBrepAttributes/QORZvrApplicativeAttributes.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepSelSetServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnBrpFtrServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"

HRESULT QORZvrBRepSelSetServices::ProcessOnGeometricalElementUpdated(const QORISpecObject_var&) { return E_NOTIMPL; }
HRESULT QORZvrBRepSelSetServices::ProcessOnGeometricalElementCreated(const QORISpecObject_var&) { return E_NOTIMPL; }
HRESULT QORZvrBRepAttributeServices::Clean_FB_on_Feature(const QORISpecObject_var&, int, int) { return E_NOTIMPL; }

// No feature is known to be an import without link, and no node carries a colour to remove.
HRESULT QORZvrBRepAttributeServices::IsImportWithoutLink(const QORBaseUnknown_var&) { return S_FALSE; }
HRESULT QORZvrBRepAttributeServices::RemoveGNColorOnNode(QORBrpObject*, int, int) { return E_NOTIMPL; }
HRESULT QORZvrColorOnBrpFtrServices::RemoveColorOnNodeForLiveShapeFeature(const QORBaseUnknown_var&,
                                                                          QORListPtrQORBrpObject&) {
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
// No copied scope is synchronised yet.
HRESULT QORZvrBRepAttributeServices::IsSynchronizationNecessary(QORBrpScope*, int, int& need, int&, int,
                                                                QORBrpBucketTable*, QORBrpGraph*) {
  need = 0;
  return E_NOTIMPL;
}
HRESULT QORZvrBRepAttributeServices::SynchroAttributesOnCopyPaste(QORBrpScope*, QORBrpScope*, int, int, int) {
  return E_NOTIMPL;
}

// The graphic properties of one feature are not copied onto another yet.
HRESULT QORZvrVisPropServices::ReportGraphicProperties(const QORISpecObject_var&, const QORISpecObject_var&,
                                                       unsigned char) {
  return E_NOTIMPL;
}

// The search of a sub-element's holder along its parent list, and the older search of its last connexity
// feature, are not written yet.
#include "Kivaform/QORZvrBrepAttributes/QOREZvrFtrBRepManagerForZVD.h"
QORBaseUnknown_var QOREZvrFtrBRepManagerForZVD::FindAttributeHolder(const QORUnicodeString&, int,
                                                                    QORZvrNodesAndFeatureList*, int) {
  return QORBaseUnknown_var();
}
HRESULT QOREZvrFtrBRepManagerForZVD::GetBRepFeatureOfFeature(const QORISpecObject_var&, QORZvrNodesAndFeatureList*,
                                                             QORISpecObject_var&, int) {
  return E_NOTIMPL;
}
HRESULT QOREZvrFtrBRepManagerForZVD::GetLastConnexityFeatureWithBuggyAlgo(QORISpecObject_var& feature,
                                                                          QORIBRepAccess_var& access) {
  feature = QORISpecObject_var();
  access = QORIBRepAccess_var();
  return E_NOTIMPL;
}
