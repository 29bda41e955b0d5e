#pragma once
// The copy, cut and paste of the root objects of a part: its geometrical sets, its bodies and the part
// itself.

#include "Host/Features/ObjectCCP_SPEC.h"
#include "Kivaform/MF0CCP/QORMfBodyCCP.h"

/// A geometrical set: copied as a linked result only from the clipboard; otherwise as every body.
class QORMfOpenBodyCCP : public QORMfBodyCCP {
  QOR_CLASS(QORMfOpenBodyCCP);

 public:
  static QORHandle<QORMfOpenBodyCCP> CreateItself();
  int BoundaryExtract(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                      const QORFormat* format) const override;
};

/// A body, solid or hybrid.
class QORMfPartBodyCCP : public QORMfBodyCCP {
  QOR_CLASS(QORMfPartBodyCCP);

 public:
  static QORHandle<QORMfPartBodyCCP> CreateItself();
  int BoundaryExtract(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                      const QORFormat* format) const override;
};

/// The part feature: never copied nor removed as such; as a product it stands back for its product.
class QORMfPartCCP : public ObjectCCP_SPEC {
  QOR_CLASS(QORMfPartCCP);

 public:
  static QORHandle<QORMfPartCCP> CreateItself();
  /// The product format: the product alone, 1; any other format: an empty list, 0.
  int BoundaryExtract(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                      const QORFormat* format) const override;
  /// The part is taken out of the list; 0.
  int BoundaryRemove(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                     const QORFormat* format) const override;
};
