#pragma once
// The host's product: its part number, properties, shape representations and the active one, and its
// position in its father. A product dispatches model events, so that the objects of the document it heads
// find it as their last father.

#include <string>
#include <vector>

#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORProxyTarget.h"
#include "Host/Product/QORIMovable.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Host/Visualization/QORModelEvents.h"

class QORProduct;
using QORProduct_var = QORHandle<QORProduct>;

class QORProduct : public QORModelEvents,
                   public QORIProduct,
                   public QORIProductInSession,
                   public QORIProperty,
                   public QORIMovable {
  QOR_CLASS(QORProduct);

 public:
  QORProduct(const QORUnicodeString& name, QORBaseUnknown* document, int root);
  using QORIProduct::IID;
  using QORIProduct::InterfaceName;

  const QORUnicodeString& GetName() const { return name_; }
  QORBaseUnknown* GetDocument() const { return document_.GetRaw(); }
  int IsRoot() const { return root_; }
  /// True while the product's document is open, and for a product made in no document.
  bool Stands() const;

  HRESULT GetPartNumber(QORUnicodeString& partNumber) override;
  HRESULT SetPartNumber(const QORUnicodeString& partNumber) override;
  HRESULT ListShapeRepresentations(QORListValQORUnicodeString& names, int mode) override;
  HRESULT AddShapeRepresentation(QORBaseUnknown* linkable, const QORUnicodeString& name, int mode) override;
  HRESULT RemoveShapeRepresentation(const QORUnicodeString& name, int mode) override;
  HRESULT GetShapeRepresentation(QORBaseUnknown_var& object, const QORUnicodeString* name, int mode) override;

  HRESULT ActivateShapeRepresentation(const QORUnicodeString& name) override;
  HRESULT GetActiveShapeRepresentationName(QORUnicodeString& name) override;
  HRESULT ShapeRepresentationsChanged(int added, int activated) override;

  HRESULT SetProperty(const char* name, const QORPropertyValue& value, int persistent) override;
  HRESULT GetProperty(const char* name, QORPropertyValue& value) override;
  int HasProperty(const char* name) override;
  HRESULT RemoveProperty(const char* name) override;
  QORList<QORString> ListProperties() override;

  HRESULT GetAbsPosition(QORMathTransformation& position) override;
  HRESULT GetRelativePosition(QORMathTransformation& position, const QORIMovable_var& reference, int mode) override;
  /// A top product moves its whole assembly: its position is taken in the axes of the session.
  HRESULT SetPosition(const QORMathTransformation& position) override;

  /// What the product keeps in its document beside its name: part number, properties, shape
  /// representations and position.
  void Write(QORStreamWriter& out);
  void Read(QORStreamReader& in);

 private:
  /// Dispatches the move to the product and to every product under it.
  static void TellMoved(const QORIProduct_var& product);
  struct Representation {
    QORUnicodeString name;
    // The represented object belongs to its own document: held weakly, and found again by its name in that
    // document once the product was read back.
    QORBaseUnknown_WR object;
    QORProxyTarget target;
  };
  struct Property {
    std::string name;
    QORPropertyValue value;
  };
  Representation* Find(const QORUnicodeString& name);
  QORUnicodeString name_;
  QORUnicodeString partNumber_;
  QORBaseUnknown_WR document_;
  bool inDocument_;
  int root_;
  std::vector<Representation> representations_;
  QORUnicodeString active_;
  bool hasActive_ = false;
  std::vector<Property> properties_;
  QORMathTransformation position_;
};

/// The products of the document of a container: a container makes them, the document lists them as roots.
class QORAsmPiecesFactoryExt : public QORIAsmPiecesFactory {
  QOR_CLASS(QORAsmPiecesFactoryExt);

 public:
  QORIProduct_var CreateProduct(const QORUnicodeString& name, int flag) override;
  QORISpecObject_var CreateContextInput() override;
};

class QORDocRootsExt : public QORIDocRoots {
  QOR_CLASS(QORDocRootsExt);

 public:
  QORListValQORBaseUnknown_var GiveDocRoots() override { return roots_; }
  void AddRoot(QORBaseUnknown* root);

 private:
  QORListValQORBaseUnknown_var roots_;
};
