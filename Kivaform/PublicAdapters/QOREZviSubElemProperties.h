/*
 * Declares an adapter through which callers set, read and remove colours and named attributes on a
 * list of faces. It declares no data of its own, so each call brings its faces and value lists,
 * and a colour travels as separate red, green and blue integer lists.
 */
#pragma once
// The public colours and attributes of sub-elements, served by the late type "SubElemProperties": each call
// forwards its arguments unchanged to the applicative attribute services.

#include "Host/Modeler/Colors/QORIZviSubElemProperties.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrServiceCreateInstance.h"

QOR_SERVICE_CREATE_INSTANCE(QOREZviSubElemPropertiesCreateInstance, "SubElemProperties");

class QOREZviSubElemProperties : public QORIZviSubElemProperties {
  QOR_CLASS(QOREZviSubElemProperties);

 public:
  // Both setters hand back `failed` beside the HRESULT; the reads and removals have only the
  // HRESULT to report with.
  HRESULT SetAttributesOnFaces(const QORListValQORBaseUnknown_var& faces, QORListValQORUnicodeString** names,
                               QORListValQORBaseUnknown_var** values, QORRawCollint& failed) override;
  HRESULT SetColorsOnFaces(const QORListValQORBaseUnknown_var& faces, const QORRawCollint& red,
                           const QORRawCollint& green, const QORRawCollint& blue, QORRawCollint& failed) override;
  HRESULT GetColorsOnFaces(const QORListValQORBaseUnknown_var& faces, QORRawCollint& red, QORRawCollint& green,
                           QORRawCollint& blue) override;
  // Opacity is read-only through this interface: SetColorsOnFaces takes the three colour channels
  // alone.
  HRESULT GetColorsAndOpacityOnFaces(const QORListValQORBaseUnknown_var& faces, QORRawCollint& red,
                                     QORRawCollint& green, QORRawCollint& blue, QORRawCollint& opacity) override;
  HRESULT GetAttributesOnFaces(const QORListValQORBaseUnknown_var& faces, QORListValQORUnicodeString* names,
                               QORListValQORBaseUnknown_var* values) override;
  HRESULT ReservedOnFaces(QORBaseUnknown_var first, QORBaseUnknown_var second) override;
  HRESULT RemoveColorsOnFaces(const QORListValQORBaseUnknown_var& faces) override;
  // `names` is a pointer to list pointers, as in SetAttributesOnFaces; the plain list pointer
  // given to GetAttributesOnFaces does not convert to it.
  HRESULT RemoveAttributesOnFaces(const QORListValQORBaseUnknown_var& faces,
                                  QORListValQORUnicodeString** names) override;
};
