#pragma once
// A feature access: the light stand-in, in a part open in a light mode, for a feature whose specification
// is not loaded. It is known by the feature's number, finds the feature's scope and result body in the
// B-rep container's naming graph, and answers what the tree, the selection and the featurization ask of a
// feature. The factory of the B-rep container makes one per number.

#include <cstdint>
#include <memory>

#include "Host/Documents/QORImplementationAdapter.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIAscendant.h"
#include "Host/Features/QORINavigateObject.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/CopyPaste/QORIMfRestore.h"
#include "Host/Modeler/Delegation/QORIFeatureAccess.h"
#include "Host/Modeler/GeometricalElements/QORIMfDimResults.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Host/Visualization/QORIPathAccess.h"

class QORFeatureAccessImpl;
using QORFeatureAccessImpl_var = QORHandle<QORFeatureAccessImpl>;

class QORFeatureAccessImpl : public QORImplementationAdapter,
                             public QORIFeatureAccess,
                             public QORIAlias,
                             public QORIAscendant,
                             public QORIFeaturize,
                             public QORIMfRestore,
                             public QORINavigateObject,
                             public QORIPathAccess,
                             public QORIMfZeroDimResult,
                             public QORIMfMonoDimResult,
                             public QORIMfBiDimResult,
                             public QORIMfTriDimResult {
  QOR_CLASS(QORFeatureAccessImpl);

 public:
  /// The flag bits.
  enum Flag : std::uint32_t { SeeBodyKnown = 1, InSeeBody = 2, Visible = 4, Shown = 8 };

  QORFeatureAccessImpl(std::uint32_t number, QORBaseUnknown* factory);
  /// The access of the number, made by the factory extension of a B-rep container. It is shown when its
  /// body is among those the document shows, hidden otherwise, and says so to the listeners.
  static QORFeatureAccessImpl_var Make(std::uint32_t number, QORBaseUnknown* factory);
  using QORIFeatureAccess::IID;
  using QORIFeatureAccess::InterfaceName;

  // QORILinkableObject: the document and container of the B-rep container.
  QORHandle<QORDocument> GetDocument() override;
  QORHandle<QORContainer> GetContainer() override;

  QORHandle<QORBody> GetBody() override;
  QORBrpScope* GetScope() override;
  std::uint32_t GetNumber() override { return number_; }
  int GetVisible() override { return (flags_ & Visible) ? 1 : 0; }
  void SetVisible(int visible) override;
  int GetShown() override { return (flags_ & Shown) ? 1 : 0; }
  void SetShown(int shown) override;
  void SetAscendant(const QORBaseUnknown_var& ascendant) override { ascendant_ = ascendant; }

  /// The alias given, else the label of the body's dimension ("Solid", "Surface", "Curve", "Point").
  QORUnicodeString GetAlias() override;
  void SetAlias(const QORUnicodeString& alias) override { alias_ = alias; }
  QORBaseUnknown_var GetAscendant() override { return ascendant_; }
  /// A feature access has nothing to restore: 0.
  int Restore() override { return 0; }
  /// Nothing is shown under a feature access.
  QORListValQORBaseUnknown_var GetChildren() override { return {}; }
  /// A new path that holds the access alone.
  QORPathElement_var GetPathElement() override;

  // Every featurization answers the feature that owns the scope; empty without scope.
#include "Kivaform/QORZvrBrepAccess/QORIFeaturizeBorderOverrides.inc"
#include "Kivaform/QORZvrBrepAccess/QORIFeaturizeOverrides.inc"

  /// The labels shown for the access in the tree: its alias alone.
  std::unique_ptr<QORListValQORUnicodeString> GetNavigationNames();
  /// The icon of the access in the tree: "I_Plane" once it has an alias, else by its body's dimension;
  /// the name is left as it was without body or dimension.
  void GetIconName(QORString& name);
  /// True when the body's lowest dimension is `dimension`; false without body or when the kernel fails.
  bool IsOfDimension(short dimension);
  /// Whether the body is among the bodies the document shows; asked once.
  bool IsInSeeBody();

 private:
  /// Shown and visible as the document shows the body, told to the listeners once the access is held.
  void ShowAsTheDocument();
  QORISpecObject_var OwningFeature();
  QORBaseUnknown_var Factory() const { return factory_.Get(); }

  std::uint32_t number_;
  QORUnicodeString alias_;
  QORBaseUnknown_WR factory_;
  QORBaseUnknown_var ascendant_;
  std::uint32_t flags_ = 0;
};

/// True when the access's body is of dimension 0, 1, 2 or 3.
int QORFeatureAccessZeroDimResultPreCond(QORBaseUnknown* object, const QORIID& iid);
int QORFeatureAccessMonoDimResultPreCond(QORBaseUnknown* object, const QORIID& iid);
int QORFeatureAccessBiDimResultPreCond(QORBaseUnknown* object, const QORIID& iid);
int QORFeatureAccessTriDimResultPreCond(QORBaseUnknown* object, const QORIID& iid);
