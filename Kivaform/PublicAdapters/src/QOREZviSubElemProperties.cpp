// The public colours and attributes of sub-elements, each call forwarded to the applicative attribute
// services.

#include "Kivaform/PublicAdapters/QOREZviSubElemProperties.h"

#include "Kivaform/QORZvrBrepAttributes/QORZvrApplicativeAttributes.h"

namespace {
constexpr const char* kServicesObject = "SubElemProperties";
}  // namespace

QOR_REGISTER_SERVICE(QOREZviSubElemPropertiesCreateInstance, QOREZviSubElemProperties, QORIZviSubElemProperties,
                     kServicesObject);

// Names and values are passed as pointers to list pointers, whereas GetAttributesOnFaces takes
// pointers to lists, so the storage prepared for one call does not fit the other.
HRESULT QOREZviSubElemProperties::SetAttributesOnFaces(const QORListValQORBaseUnknown_var& faces,
                                                       QORListValQORUnicodeString** names,
                                                       QORListValQORBaseUnknown_var** values, QORRawCollint& failed) {
  return QORZvrApplicativeAttributes::SetAttributesOnFaces(faces, names, values, failed);
}

// The colour travels as three parallel integer lists, one per component. Their lengths are not
// compared with the number of faces here, and the failed list is passed to the attribute service
// together with them.
HRESULT QOREZviSubElemProperties::SetColorsOnFaces(const QORListValQORBaseUnknown_var& faces, const QORRawCollint& red,
                                                   const QORRawCollint& green, const QORRawCollint& blue,
                                                   QORRawCollint& failed) {
  return QORZvrApplicativeAttributes::SetColorsOnFaces(faces, red, green, blue, failed);
}

// There is no failed list on reading, so the returned status is the only report besides the three
// component lists.
HRESULT QOREZviSubElemProperties::GetColorsOnFaces(const QORListValQORBaseUnknown_var& faces, QORRawCollint& red,
                                                   QORRawCollint& green, QORRawCollint& blue) {
  return QORZvrApplicativeAttributes::GetColorsOnFaces(faces, red, green, blue);
}

// This goes to a separate service call with a fourth list for opacity; it does not build on
// GetColorsOnFaces, so a change to one leaves the other as it was.
HRESULT QOREZviSubElemProperties::GetColorsAndOpacityOnFaces(const QORListValQORBaseUnknown_var& faces,
                                                             QORRawCollint& red, QORRawCollint& green,
                                                             QORRawCollint& blue, QORRawCollint& opacity) {
  return QORZvrApplicativeAttributes::GetColorsAndOpacityOnFaces(faces, red, green, blue, opacity);
}

// The lists belong to the caller, who must supply them before the call; only their addresses are
// forwarded.
HRESULT QOREZviSubElemProperties::GetAttributesOnFaces(const QORListValQORBaseUnknown_var& faces,
                                                       QORListValQORUnicodeString* names,
                                                       QORListValQORBaseUnknown_var* values) {
  return QORZvrApplicativeAttributes::GetAttributesOnFaces(faces, names, values);
}

// Both arguments are ignored and nothing is changed; callers get a failure code whatever they
// pass.
HRESULT QOREZviSubElemProperties::ReservedOnFaces(QORBaseUnknown_var, QORBaseUnknown_var) { return E_NOTIMPL; }

// Unlike the colour setter, removal has no list of failed faces, so the status speaks for the
// whole set of faces.
HRESULT QOREZviSubElemProperties::RemoveColorsOnFaces(const QORListValQORBaseUnknown_var& faces) {
  return QORZvrApplicativeAttributes::RemoveColorsOnFaces(faces);
}

// Names alone select what is removed; no values are passed. They use the same pointer form as in
// SetAttributesOnFaces.
HRESULT QOREZviSubElemProperties::RemoveAttributesOnFaces(const QORListValQORBaseUnknown_var& faces,
                                                          QORListValQORUnicodeString** names) {
  return QORZvrApplicativeAttributes::RemoveAttributesOnFaces(faces, names);
}
