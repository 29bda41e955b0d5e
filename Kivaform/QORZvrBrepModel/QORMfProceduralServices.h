#pragma once
// Procedural questions on features: their masters, the features whose results stand for them, and the tools
// (bodies) that hold them.

#include <cstdint>

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Part/QORIZviUsePrtPart.h"
#include "Host/Runtime/QORList.h"

class QORIMfBRep;

class QORMfProceduralServices {
 public:
  QORMfProceduralServices() = delete;

  // QORMfProceduralServicesScope.cpp: the scope a B-rep feature resolves in, and shapes in error.
  /// The feature whose naming scope a B-rep feature of that kind and resolution type, on that support,
  /// resolves its selector in for the context (which may be empty); empty when none.
  static QORISpecObject_var GetResolveScopeAccess(int brepType, int resolutionType, const QORISpecObject_var& support,
                                                  const QORBaseUnknown_var& context);
  /// The feature in whose naming scope a B-rep feature of that kind and resolution type, on that support,
  /// resolves its selector; a context feature, when given, names it through its result.
  static QORISpecObject_var GetResolveScopeAccess(int brepType, int resolutionType, const QORISpecObject_var& support,
                                                  const QORISpecObject_var& scopeFeature);

  // QORMfProceduralServicesTools.cpp: masters, result-out features and the tools that hold features.
  /// The feature whose result absorbs `feature` (type 0: the procedural master); empty when none.
  static QORISpecObject_var GetMasterFeature(const QORISpecObject_var& feature, int type);
  /// The feature whose result stands for this one, deactivated features skipped.
  static QORISpecObject_var GetFeatResultOut(const QORISpecObject_var& feature, int unchanged);
  /// The same, deactivated features taken into account.
  static QORISpecObject_var GetFeatResultOutConsideringDeactivatedFeature(const QORISpecObject_var& feature,
                                                                          int unchanged);
  /// 1 when the master feature of that type is the feature itself.
  static unsigned char IsMasterFeature(const QORISpecObject_var& feature, int type);
  /// The mechanical tool that holds the feature (the feature itself when it is one); empty when none.
  static QORISpecObject_var GetMechanicalTool(const QORISpecObject_var& feature, unsigned char flag = 0);
  /// The result attribute of the feature's tool; empty without tool.
  static QORISpecAttribute_var GetMechanicalToolAttrResultOUT(const QORISpecObject_var& feature);
  /// 1 when both features lie in one tool (or are one feature, or share their master).
  static unsigned char IsSameTools(const QORISpecObject_var& first, const QORISpecObject_var& second);
  static unsigned char IsSameTools(const QORISpecObject_var& first, const QORISpecObject_var& second,
                                   QORISpecObject_var& firstTool, QORISpecObject_var& secondTool);
  /// The feature the specification tree shows for this one; empty when none.
  static QORISpecObject_var GetVisibleFeature(const QORISpecObject_var& feature, int type);

  // QORMfProceduralServicesNewSupport.cpp: the new support of a B-rep feature inside a user feature.
  /// The input of the shape feature above the B-rep feature that follows the start (the B-rep feature's
  /// support when the start is empty); E_FAIL when there is none.
  static HRESULT FindNewSupport(const QORHandle<QORIMfBRep>& brep, const QORISpecObject_var& start,
                                QORBaseUnknown_var& newSupport);

  // QORMfProceduralServicesChains.cpp: chains of shapes read forward, and the behaviour the order depends on.
  /// 1 when the feature takes in a solid and gives out its result in place of it.
  static unsigned char HasResultInOutBehavior(const QORISpecObject_var& feature);

  /// @name Chains of shapes
  ///@{
  /// The nearest specification father that gives an in/out access; empty when none does.
  static QORIShapeInOutAccess_var GetNextProcedural(const QORISpecObject_var& feature);
  /// Appends the shapes that follow the feature in its body's chain, the nearest first.
  static void GetAllNextShapes(const QORISpecObject_var& feature, QORListValQORISpecObject_var& shapes);
  /// The feature that made the edge that the faces of these two features bound.
  static QORISpecObject_var GetInitialFeature(const QORISpecObject_var& first, const QORISpecObject_var& second);
  /// The feature of the list that the others follow; the first when none stands out.
  static QORISpecObject_var GetInitialFeature(const QORListValQORISpecObject_var& features);
  // QORMfProceduralServicesSort.cpp: sorting in procedural order, and the independent-tools table.
  /// The result-out feature of the latest feature of the list.
  static QORISpecObject_var GetLastFeature(const QORListValQORISpecObject_var& features);
  ///@}

  // QORMfProceduralServicesChains.cpp
  /// @name Sorting
  ///@{
  /// The procedural sort of public features; the output is emptied first.
  static HRESULT QuickSortFeature(const QORListValQORIZviMechanicalFeature_var& features,
                                  QORListValQORIZviMechanicalFeature_var& sorted, int mode);
  ///@}

  /// @name Procedural order
  ///@{
  // QORMfProceduralServicesOrder.cpp: the procedural order of two features, from the part's structure.
  /// Positive when the first feature comes before the second, negative after, 0 when they are one, cannot
  /// be compared, or on failure.
  static int CompareFeature(const QORISpecObject_var& first, const QORISpecObject_var& second);
  /// The same, a feature nested in its tool coming after it.
  static int CompareFeatureForColor(const QORISpecObject_var& first, const QORISpecObject_var& second);
  /// Appends the parent tools of a feature, nearest first, and beside each the position (from 1) of the
  /// previous element of the chain in it; E_FAIL when the chain is longer than the limit.
  static HRESULT GetToolList(const QORISpecObject_var& feature, QORListValQORISpecObject_var& tools,
                             QORRawCollint& positions);
  // QORMfProceduralServicesSort.cpp
  /// Sorts the features in procedural order into the out list (appended to): latest first for modes 0 and
  /// 10, earliest first otherwise; modes below 10 drop duplicates first. The number sorted.
  static int QuickSortFeature(const QORListValQORISpecObject_var& features, QORListValQORISpecObject_var& sorted,
                              int mode);
  /// The earliest of the features, and its position (from 1) in the list.
  static int GetAncestorFeature(const QORListValQORISpecObject_var& features, QORISpecObject_var& earliest);
  // QORMfProceduralServicesChains.cpp
  /// 1 when a walk under the navigation mode may retain the feature.
  static int ValidFeature(const QORISpecObject_var& feature, std::uint32_t mode);
  ///@}

 private:
  // QORMfProceduralServicesScope.cpp
  /// 1 when the shape carries an update error or gives no output body.
  static int IsAShapeKO(const QORISpecObject_var& shape);
  /// The result of the last shape before the support's master that is not in error; the support when none.
  static QORISpecObject_var GetPreviousValidSupportR(const QORISpecObject_var& support);

  // QORMfProceduralServicesOrder.cpp
  static int CompareFeature_New(const QORISpecObject_var& first, const QORISpecObject_var& second,
                                unsigned char forColor);
  static int CompareInitialTools(QORISpecObject_var& first, QORISpecObject_var& second);
  static void GetMasterFeatureOrMySelf(const QORISpecObject_var& feature, QORISpecObject_var& result);
  static HRESULT GetShapeOfTool(const QORISpecObject_var& feature, QORISpecObject_var& shape);
  static HRESULT GetParentAndPosition(const QORISpecObject_var& feature, QORISpecObject_var& parent, int& position);
  static HRESULT GetParentAndPositionInternal(const QORISpecObject_var& feature, QORISpecObject_var& parent,
                                              int& position);

  // QORMfProceduralServicesSort.cpp
  static HRESULT SetIndependentToolsCacheTable(const QORIPrtPart_var& part);
  static int LocateInIndependentToolsCacheTable(const QORIPrtPart_var& part, const QORISpecObject_var& tool);
  static void RazCacheTable();
  /// 1 while a sort runs: only then does the tools cache outlive one comparison.
  static int IsSorting();
};
