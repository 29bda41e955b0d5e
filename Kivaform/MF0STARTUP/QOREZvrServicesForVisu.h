#pragma once
// The part's visualization services: which features are shown under a body, a geometrical set, a linear
// body or a tool box, which feature stands for the current one among them, which inputs a feature hides,
// under which feature another is shown and which body holds it. The visualization trees, the model events
// and the colour code create one object per computation through the host's factory and release it.
//
// An implementation made by name ("QOREZvrServicesForVisu"). A listing call rewrites the root, the view and
// the traversal mode, so one object serves one computation at a time.

#include <cstdint>

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIZviServicesForVisu.h"

class QOREZvrServicesForVisu : public QORIZviServicesForVisu {
  QOR_CLASS(QOREZvrServicesForVisu);

 public:
  /// Bits of the build-representation mode.
  enum BuildRep : QORZvrBuildRepMode {
    CheckCurrent = 0x02,
    SelectWhenNotSolidBody = 0x04,
    SelectAlways = 0x08,
    KeepAfterCurrent = 0x10,
    OwnLists = 0x20,
    CheckCurrentDirectOnly = 0x40,
    BagForAggregatedOGS = 0x80,
    SkipInError = 0x100,
  };
  /// Bits passed down a traversal.
  enum Traversal : int {
    TopLevel = 1,
    CheckDeactivatedBooleans = 2,
    InHiddenDeactivatedBoolean = 4,
    UnderSolidBody = 8,
  };
  /// How a child is shown, as bits.
  enum Visibility : int { ListItself = 1, ExpandBeforeAndAfter = 2, Descend = 4 };
  /// What a listing call traverses.
  enum Mode : int { NotSet = 0, UnorderedContainer = 1, RootLinearBody = 2, NestedLinearBody = 3 };

  QOREZvrServicesForVisu() = default;

  HRESULT SetConfiguration(QORSoftwareConfiguration* configuration) override;
  HRESULT SetBuildRepMode(QORZvrBuildRepMode mode) override;
  HRESULT GetVisuParent(const QORBaseUnknown* object, QORISpecObject_var& parent, const QORUnicodeString& view,
                        QORPathElement* path) override;
  HRESULT GetGraphicPropertiesParent(const QORBaseUnknown* object, QORISpecObject_var& parent,
                                     const QORUnicodeString& view, QORPathElement* path) override;
  HRESULT GetVisibleChildrenInLinearBody(
      const QORBaseUnknown_var& body, std::unique_ptr<QORListValQORBaseUnknown_var>& visible,
      const QORUnicodeString& view, std::unique_ptr<QORListValQORBaseUnknown_var>* solids,
      std::unique_ptr<QORListValQORBaseUnknown_var>* all, QORListValQORBaseUnknown_var* annotations,
      QORListValQORBaseUnknown_var* sketches, const QORBaseUnknown_var& current) override;
  HRESULT GetVisibleChildren(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& children,
                             const QORUnicodeString& view, int directOnly) override;
  HRESULT GetVisuChildrenForRootLinearBody(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& children,
                                           const QORUnicodeString& view, int plainChildren, int topLevel) override;
  HRESULT FindInputsToRemoveFromVisualization(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& inputs,
                                              int mode) override;
  HRESULT CheckCurrentInLinearBody(const QORBaseUnknown_var& current, QORBaseUnknown_var& visibleCurrent,
                                   const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var* visible,
                                   const QORUnicodeString& view) override;
  HRESULT GetVisuAbsorption(const QORBaseUnknown_var& object,
                            std::unique_ptr<QORListValQORBaseUnknown_var>& absorbed) override;
  HRESULT SelectCurrentBodyChildren(const QORBaseUnknown_var& body, const QORBaseUnknown_var& current,
                                    QORListValQORBaseUnknown_var* children, int flag, const QORUnicodeString& view,
                                    unsigned char& canBeVisualized) override;
  QORBaseUnknown_var GetTopShapeBodyAndPath(const QORBaseUnknown* object, QORPathElement* path) override;
  HRESULT GetTopShapeBody(const QORBaseUnknown_var& object, QORBaseUnknown_var& top) override;
  QORBaseUnknown_var GetShapeBody(const QORBaseUnknown* object, QORBaseUnknown_var* operation) override;
  HRESULT ComputeVisualizedImpact(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& impacted,
                                  unsigned char flag, const QORUnicodeString& property) override;
  HRESULT WhichImpacts(const QORBaseUnknown_var& object, int& kind) override;
  HRESULT GetAllSolidChildren(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& solids) override;
  HRESULT GetVisuPathElementToFeature(const QORBaseUnknown_var& feature, QORPathElement_var& path) override;

  /// The children of an object: those it shows in the view through QORIVisuChildren unless `directOnly`,
  /// else its direct specification children; S_FALSE when it has none.
  HRESULT GetDirectChildren(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& children, int directOnly);

  // Set questions, answered S_OK for yes by the set services.
  static bool IsSurfaceSet(const QORBaseUnknown_var& object);
  static bool IsOrderedGeometricalSet(const QORBaseUnknown_var& object);
  /// Neither a solid body nor a surface set: a feature that is no container.
  static bool IsPlainFeature(const QORBaseUnknown_var& object);
  /// The feature's 3D behaviour says that it is a solid.
  static bool IsSolid(const QORBaseUnknown_var& object);

 private:
  bool Has(BuildRep bit) const { return (buildRepMode_ & bit) != 0; }
  void SetTraversalMode(const QORBaseUnknown_var& root);
  HRESULT GetAllChildren(int flags, const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& children,
                         int directOnly);
  int ChildFlags(int flags, const QORBaseUnknown_var& object) const;
  int KindOf(const QORBaseUnknown_var& child, int flags, int childFlags) const;
  int KindUnderRootBody(const QORBaseUnknown_var& child, int flags, int childFlags) const;
  void ExpandThroughVisuChildren(const QORBaseUnknown_var& object, int kind, int flags, int childFlags,
                                 QORListValQORBaseUnknown_var& children);
  void ListShownBeside(const QORListValQORBaseUnknown_var& shown, int flags, int shownFlags,
                       QORListValQORBaseUnknown_var& children);
  int FlagsShownBy(const QORBaseUnknown_var& object, int childFlags) const;

  // Upward.
  QORBaseUnknown_var TopShapeBodyOf(const QORBaseUnknown_var& feature, QORPathElement* path);
  QORBaseUnknown_var OutermostBodyFrom(const QORBaseUnknown_var& father, QORPathElement* path);
  QORBaseUnknown_var ClimbAggregatingTools(const QORBaseUnknown_var& father);
  QORBaseUnknown_var WireframeParent(const QORBaseUnknown_var& father, bool& found);
  bool HasOwnBagRep(const QORBaseUnknown_var& object) const;
  QORUnicodeString ViewFor(const QORBaseUnknown_var& father, const QORUnicodeString& view) const;
  HRESULT ParentBeside(const QORBaseUnknown_var& asked, const QORBaseUnknown_var& working,
                       const QORBaseUnknown_var& father, QORISpecObject_var& parent, const QORUnicodeString& view,
                       QORPathElement* path);

  // Linear bodies.
  HRESULT VisualFather(const QORBaseUnknown_var& object, QORBaseUnknown_var& father, const QORUnicodeString& view);
  HRESULT AncestorUnder(const QORBaseUnknown_var& container, const QORBaseUnknown_var& feature,
                        QORBaseUnknown_var& ancestor, QORBaseUnknown_var& father, const QORUnicodeString& view);
  HRESULT ComputeFeatureToRemoveVisuAbsorption(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& inputs);
  QORBaseUnknown_var CurrentOfPart(const QORBaseUnknown_var& body) const;
  bool IsNested(const QORBaseUnknown_var& body, const QORUnicodeString& view);
  HRESULT CurrentAmongAncestors(const QORBaseUnknown_var& current, QORBaseUnknown_var& out,
                                const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var& visible, int position,
                                bool nested, const QORUnicodeString& view, bool& done);

  QORSoftwareConfiguration_var configuration_;
  QORZvrBuildRepMode buildRepMode_ = 0;
  QORBaseUnknown_var root_;
  QORUnicodeString view_;
  int traversalMode_ = NotSet;
  std::uint8_t plainChildren_ = 1;
};
