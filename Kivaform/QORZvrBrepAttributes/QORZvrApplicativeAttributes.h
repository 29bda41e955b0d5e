#pragma once
// The colours, opacities and named applicative attributes of faces and other sub-elements, for other
// applications: arguments are checked, objects turned into B-rep accesses, and the work handed to the B-rep
// attribute services.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

/// Faces are given as objects; each is asked for its B-rep access, positions kept. Names and values per
/// face are arrays indexed by face position - 1. Colours are red, green and blue lists, -1 for a value missing
/// (read) or left as it is (written); the writing calls list the 1-based positions of the faces that failed.
class QORZvrApplicativeAttributes {
 public:
  QORZvrApplicativeAttributes() = delete;

  /// @name E_INVALIDARG for an empty face list.
  ///@{
  static HRESULT SetAttributesOnFaces(const QORListValQORBaseUnknown_var& faces, QORListValQORUnicodeString** names,
                                      QORListValQORBaseUnknown_var** values, QORRawCollint& failed);
  /// Colours set, opacity unchanged.
  static HRESULT SetColorsOnFaces(const QORListValQORBaseUnknown_var& faces, const QORRawCollint& red,
                                  const QORRawCollint& green, const QORRawCollint& blue, QORRawCollint& failed);
  static HRESULT GetColorsOnFaces(const QORListValQORBaseUnknown_var& faces, QORRawCollint& red, QORRawCollint& green,
                                  QORRawCollint& blue);
  static HRESULT GetColorsAndOpacityOnFaces(const QORListValQORBaseUnknown_var& faces, QORRawCollint& red,
                                            QORRawCollint& green, QORRawCollint& blue, QORRawCollint& opacity);
  static HRESULT GetAttributesOnFaces(const QORListValQORBaseUnknown_var& faces, QORListValQORUnicodeString* names,
                                      QORListValQORBaseUnknown_var* values);
  /// Colours removed, opacity kept.
  static HRESULT RemoveColorsOnFaces(const QORListValQORBaseUnknown_var& faces);
  static HRESULT RemoveAttributesOnFaces(const QORListValQORBaseUnknown_var& faces, QORListValQORUnicodeString** names);
  ///@}
};
