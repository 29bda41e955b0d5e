#pragma once
// The state of one reroute run: the replace object on the old feature and its sub-element children in a
// replace run, or the colour B-rep features of the feature in a colour run.

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"

/// One run of the reroute manager. Modes: below 0 analysis only, 0 a full replace run, 1 geometric reroute on
/// update errors only, 2 a colour run on the colour B-rep features, 3 and above on every impacted one.
class QORMfRerouteManagerObj : public QORBaseUnknown {
  QOR_CLASS(QORMfRerouteManagerObj);

 public:
  QORMfRerouteManagerObj() = default;
  QORMfRerouteManagerObj(const QORMfRerouteManagerObj&) = delete;
  QORMfRerouteManagerObj& operator=(const QORMfRerouteManagerObj&) = delete;
  ~QORMfRerouteManagerObj() override;

  /// Prepares the run on the old feature; in modes 0 and below appends the B-rep accesses to reroute.
  HRESULT Initialize(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& accesses);
  HRESULT Initialize(int mode, const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& accesses);
  /// Re-points to the new feature; the elements give, position by position, the new element of each access
  /// returned by Initialize (accesses), or cells of the new feature's result. A run is used once.
  HRESULT DoReplace(const QORISpecObject_var& newFeature, const QORListValQORBaseUnknown_var& newElements);
  /// The new support of a colour run.
  HRESULT SetFeature(const QORISpecObject_var& newSupport);
  /// Reroutes the colour B-rep features of a colour run onto the new support.
  HRESULT Resolve();

 private:
  HRESULT DoReplaceFromBRepAccess(const QORISpecObject_var& newFeature, const QORListValQORBaseUnknown_var& accesses);
  HRESULT DoReplaceFromCell(const QORISpecObject_var& newFeature, const QORListValQORBaseUnknown_var& cells);
  /// Builds the replace object and lists its sub-element children.
  HRESULT InitializeReplace(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& accesses);
  /// The element whose users the run re-points: a synchronise clone that takes over the feature's users,
  /// or the feature itself.
  QORISpecObject_var ElementToReplace(const QORISpecObject_var& feature);
  /// Removes the synchronise clone, and its holder when the run made it, and drops the replace object and
  /// its children; never fails outward.
  void Clean();
  /// Points the users that a run ended without replace left on the synchronise clone back at the feature;
  /// false when they could not be moved, and the clone must stay.
  bool GiveUsersBack();
  /// Records the colour B-rep features of the feature and what they point at.
  HRESULT FindColor(const QORISpecObject_var& feature);
  /// Empties what a colour run recorded and leaves the breadcrumb.
  HRESULT ForgetColours(int code);
  /// A colour B-rep feature recorded with its coloured cells on its father, which it stands on.
  void RecordColouredCells(const QORISpecObject_var& brepFeature);
  /// Another B-rep feature recorded with one empty cell, and with its support when that is the run's feature.
  void RecordSupport(const QORISpecObject_var& brepFeature);
  /// Moves the recorded colour B-rep features onto the new support.
  HRESULT RerouteColor();
  HRESULT RerouteEachColour();
  /// The support the recorded entry must resolve on now, and the one it stood on; no new support when none
  /// can be told.
  void ChooseSupports(int index, const QORIMfBRep_var& brep, QORISpecObject_var& newSupport,
                      QORISpecObject_var& oldSupport);
  /// Rebuilds the B-rep feature on the new support from the cells it designated; on a failure it is
  /// removed from the old support.
  HRESULT DoReplaceFromCell2(const QORIMfBRep_var& brep, const QORISpecObject_var& newSupport,
                             const QORISpecObject_var& oldSupport, const QORListValQORBaseUnknown_var& cells);
  HRESULT RebuildFromCells(const QORIMfBRep_var& brep, const QORISpecObject_var& newSupport,
                           const QORISpecObject_var& oldSupport, const QORListValQORBaseUnknown_var& cells);
  /// A new colour B-rep feature on the access, under the master feature of its feature, with the old one's
  /// colour; the old one is removed.
  HRESULT MoveColorOnNewSupport(const QORIMfBRep_var& brep, const QORBaseUnknown_var& access,
                                const QORISpecObject_var& oldSupport);

  QORMcoReplaceObject_var replaceObject_;
  QORISpecObject_var synchronizeHolder_;
  /// Whether the holder is a set the run made, and the feature the clone stands in for.
  bool holderMade_ = false;
  QORISpecObject_var synchronizedFeature_;
  /// Whether the replace object re-pointed the users to the new feature.
  bool replaced_ = false;
  /// The children whose element to replace is a B-rep access, and the tag of each one's cell.
  std::unique_ptr<QORList<QORMcoReplaceObject_var>> children_;
  std::unique_ptr<QORRawCollint> cellTags_;
  QORBaseUnknown_var feature_;
  QORBaseUnknown_var newSupport_;
  QORListValQORBaseUnknown_var colourBReps_;
  QORListValQORBaseUnknown_var recordedSupports_;
  QORListValQORBaseUnknown_var recordedCells_;
  /// Per colour B-rep feature, the number of its cells in the recorded cells.
  std::unique_ptr<QORRawCollint> cellCounts_;
  int mode_ = -1;
};
using QORMfRerouteManagerObj_var = QORHandle<QORMfRerouteManagerObj>;
