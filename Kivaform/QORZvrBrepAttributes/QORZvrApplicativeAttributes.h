#pragma once
// The colours, opacities and named applicative attributes of faces and other sub-elements, for other
// applications: arguments are checked, objects turned into B-rep accesses, and the work handed to the B-rep
// attribute services.

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORVisPropertiesValues.h"

/// Faces are given as B-rep accesses or as objects; each object is asked for its B-rep access, positions
/// kept. Names and values per face are arrays indexed by face position - 1. Colours are red, green and blue
/// lists, -1 for a value missing (read) or left as it is (written); the writing calls list the positions of
/// the faces that failed. E_INVALIDARG for an empty face list.
class QORZvrApplicativeAttributes {
 public:
  QORZvrApplicativeAttributes() = delete;

  static HRESULT GetAttributesOnFaces(const QORListPtrQORIBRepAccess& faces, QORListValQORUnicodeString* names,
                                      QORListValQORBaseUnknown_var* values);
  static HRESULT GetAttributesOnFaces(const QORListValQORBaseUnknown_var& faces, QORListValQORUnicodeString* names,
                                      QORListValQORBaseUnknown_var* values);
  static HRESULT GetAttributesOnSubElements(const QORListValQORBaseUnknown_var& elements,
                                            QORListValQORUnicodeString* names, QORListValQORBaseUnknown_var* values);
  static HRESULT GetColorsAndOpacityOnFaces(const QORListValQORBaseUnknown_var& faces, QORRawCollint& red,
                                            QORRawCollint& green, QORRawCollint& blue, QORRawCollint& opacity);
  static HRESULT GetColorsOnFaces(const QORListPtrQORIBRepAccess& faces, QORRawCollint& red, QORRawCollint& green,
                                  QORRawCollint& blue);
  static HRESULT GetColorsOnFaces(const QORListValQORBaseUnknown_var& faces, QORRawCollint& red, QORRawCollint& green,
                                  QORRawCollint& blue);

  /// E_INVALIDARG also when only one of names and values is given.
  static HRESULT SetAttributesOnFaces(const QORListPtrQORIBRepAccess& faces, QORListValQORUnicodeString** names,
                                      QORListValQORBaseUnknown_var** values, QORRawCollint& failed);
  static HRESULT SetAttributesOnFaces(const QORListValQORBaseUnknown_var& faces, QORListValQORUnicodeString** names,
                                      QORListValQORBaseUnknown_var** values, QORRawCollint& failed);
  static HRESULT SetAttributesOnSubElements(const QORListValQORBaseUnknown_var& elements,
                                            QORListValQORUnicodeString** names, QORListValQORBaseUnknown_var** values,
                                            QORRawCollint& failed);
  /// Colours set, opacity unchanged.
  static HRESULT SetColorsOnFaces(const QORListPtrQORIBRepAccess& faces, const QORRawCollint& red,
                                  const QORRawCollint& green, const QORRawCollint& blue, QORRawCollint& failed);
  static HRESULT SetColorsOnFaces(const QORListValQORBaseUnknown_var& faces, const QORRawCollint& red,
                                  const QORRawCollint& green, const QORRawCollint& blue, QORRawCollint& failed);
  /// One visual value per element: what cannot be read from it is left unchanged.
  static HRESULT SetColorAndOpacityOnSubElements(const QORListValQORBaseUnknown_var& elements,
                                                 QORList<QORVisPropertiesValues*>*& values);

  /// Colours removed, opacity kept.
  static HRESULT RemoveColorsOnFaces(const QORListValQORBaseUnknown_var& faces);
  static HRESULT RemoveAttributesOnFaces(const QORListValQORBaseUnknown_var& faces, QORListValQORUnicodeString** names);
  static HRESULT RemoveAttributesOnSubElements(const QORListValQORBaseUnknown_var& elements,
                                               QORListValQORUnicodeString** names);
};
