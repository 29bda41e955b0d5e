#pragma once
// The public colours and named attributes of faces and other sub-elements of a part.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

/// Faces are given as objects, each asked for its B-rep access. Names and values per face are arrays indexed
/// by face position - 1; colours are lists of red, green and blue, -1 for a value missing (read) or left as
/// it is (written). The writing calls list in `failed` the positions of the faces that failed.
class QORIZviSubElemProperties : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviSubElemProperties);

 public:
  virtual HRESULT SetAttributesOnFaces(const QORListValQORBaseUnknown_var& faces, QORListValQORUnicodeString** names,
                                       QORListValQORBaseUnknown_var** values, QORRawCollint& failed) = 0;
  virtual HRESULT SetColorsOnFaces(const QORListValQORBaseUnknown_var& faces, const QORRawCollint& red,
                                   const QORRawCollint& green, const QORRawCollint& blue, QORRawCollint& failed) = 0;
  virtual HRESULT GetColorsOnFaces(const QORListValQORBaseUnknown_var& faces, QORRawCollint& red, QORRawCollint& green,
                                   QORRawCollint& blue) = 0;
  virtual HRESULT GetColorsAndOpacityOnFaces(const QORListValQORBaseUnknown_var& faces, QORRawCollint& red,
                                             QORRawCollint& green, QORRawCollint& blue, QORRawCollint& opacity) = 0;
  virtual HRESULT GetAttributesOnFaces(const QORListValQORBaseUnknown_var& faces, QORListValQORUnicodeString* names,
                                       QORListValQORBaseUnknown_var* values) = 0;
  /// Reserved: always E_NOTIMPL.
  virtual HRESULT ReservedOnFaces(QORBaseUnknown_var first, QORBaseUnknown_var second) = 0;
  virtual HRESULT RemoveColorsOnFaces(const QORListValQORBaseUnknown_var& faces) = 0;
  virtual HRESULT RemoveAttributesOnFaces(const QORListValQORBaseUnknown_var& faces,
                                          QORListValQORUnicodeString** names) = 0;
};
using QORIZviSubElemProperties_var = QORHandle<QORIZviSubElemProperties>;
