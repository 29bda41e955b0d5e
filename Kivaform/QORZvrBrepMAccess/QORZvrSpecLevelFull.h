#pragma once
// A spec level with the computations that contracts and delegates make on it: the tools that hold its
// feature, the final feature of a tool, the levels that absorb it or that it absorbs, its initial and last
// levels, its position among others. In edit mode they use the features themselves; in linkable mode, when
// the part is shown from its B-rep data, they ask the B-rep mode container; what has no B-rep mode form
// answers E_NOTIMPL there.
//
// Lists of levels handed out hold plain levels by value.

#include <memory>

#include "Host/Modeler/Delegation/QORZvrSpecLevel.h"
#include "Host/Naming/QORReportSelect.h"

class QORZvrSpecLevelFull;
using QORListValQORZvrSpecLevel = QORList<QORZvrSpecLevel>;
/// Levels that the list owns.
using QORListOwnQORZvrSpecLevelFull = QORList<std::unique_ptr<QORZvrSpecLevelFull>>;
/// Levels that the list only points at: they belong to whoever gave them.
using QORListPtrQORZvrSpecLevelFull = QORList<QORZvrSpecLevelFull*>;

class QORZvrSpecLevelFull : public QORZvrSpecLevel {
 public:
  QORZvrSpecLevelFull() = default;
  explicit QORZvrSpecLevelFull(const QORZvrSpecLevel& level) : QORZvrSpecLevel(level) {}
  explicit QORZvrSpecLevelFull(const QORISpecObject_var& feature) : QORZvrSpecLevel(feature) {}
  QORZvrSpecLevelFull(int number, QORDocument* document);
  ~QORZvrSpecLevelFull() override = default;

  virtual QORZvrSpecLevelFull& operator=(const QORZvrSpecLevelFull& other);
  using QORZvrSpecLevel::operator=;

  /// Adds to `stamp` the update stamps of the sets that hold the level's feature (in linkable mode, of its
  /// tools up to the one under the part).
  virtual HRESULT GetToolListUpdateStamp(int& stamp);
  /// The synchro stamps of the sets that hold the feature; `in`'s first element is the mode (0: each key
  /// asked is appended to `in`).
  virtual HRESULT GetToolListSynchroStamp(QOROmxAny& in, QOROmxAny& out);
  /// The set that directly holds the feature (the feature itself when it is a set).
  virtual HRESULT GetDirectToolLevel(QORZvrSpecLevel& tool);
  /// The root set or the solid root of the feature, by the level's type.
  virtual HRESULT GetHighestToolLevel(QORZvrSpecLevel& tool);
  /// S_OK when the initial level is valid for the selecting level as it is (out left empty) or was
  /// replaced (out set); S_FALSE when no valid level was found.
  virtual HRESULT GetValidInitialFeatureLevel(QORZvrSpecLevel& selecting, QORZvrSpecLevel& initial,
                                              QORZvrSpecLevel& valid);
  /// The level at which the element of the selector was first created.
  virtual HRESULT GetInitialFeatureLevel(QORListPtrQORBrpObject* nodes, QORReportSelect* selector,
                                         QORZvrSpecLevel& initial);
  /// The last of the initial level's chain of absorbed features that is not under this level's feature.
  virtual HRESULT FindValidInitialFromSelectingAndInitial(QORZvrSpecLevel& selecting, QORZvrSpecLevel& initial,
                                                          QORZvrSpecLevel& valid);
  /// The level of the scope that created the nodes.
  virtual HRESULT GetLastFeatureLevel(QORListPtrQORBrpObject* nodes, QORZvrSpecLevel& last);
  /// The feature that stands for the result of the level's body.
  virtual HRESULT GetToolFinalSolidFeatureLevel(int view, QORZvrSpecLevel& final);
  /// The feature that stands for the result of the level's set, after what absorbed the given level.
  virtual HRESULT GetToolFinalHYXFeatureLevel(QORZvrSpecLevel& level, int view, QORZvrSpecLevel& final);
  /// Type 1: GetToolFinalSolidFeatureLevel; type 2: GetToolFinalHYXFeatureLevel; else E_FAIL.
  virtual HRESULT GetToolFinalFeatureLevel(QORZvrSpecLevel& level, QORZvrSpecLevelType& type, int view,
                                           QORZvrSpecLevel& final);
  /// A body tool whose level is no body gives a new initial level `d` (the tool) and tool level `e` (its
  /// highest tool).
  virtual HRESULT GetValidToolFeatureLevel(QORZvrSpecLevel& a, QORZvrSpecLevel& b, QORZvrSpecLevel& c,
                                           QORZvrSpecLevel& d, QORZvrSpecLevel& e);
  virtual HRESULT GetAbsorbingFeatureLevel(QORZvrSpecLevel& level, QORZvrSpecLevel& absorbing);
  /// The chain of features that absorb the level's master, in order.
  virtual HRESULT GetListAbsorbingFeaturesLevel(QORZvrSpecLevel& level, QORListValQORZvrSpecLevel& absorbing);
  /// `out` 1 when y is x, or one of the features that absorb x, for absorption.
  virtual HRESULT IsSelectingInTheAbsorbingFeaturesLevel(QORZvrSpecLevel& x, QORZvrSpecLevel& y, unsigned char& out);
  /// The features that the level's master absorbs, in order.
  virtual HRESULT GetListAbsorbedFeaturesLevel(QORZvrSpecLevel& level, QORListValQORZvrSpecLevel& absorbed);
  /// The procedural order of this level's feature against the other's (edit mode); E_NOTIMPL as the
  /// answer in linkable mode; 0 otherwise.
  virtual int ComparePositionWith(QORZvrSpecLevelFull& other);

  /// A new level of the number in the document: of its feature when the document is edited. E_FAIL, with
  /// none, when the feature cannot be found.
  static HRESULT CreateSpecLevelFullFromDiezele(int number, QORDocument* document,
                                                std::unique_ptr<QORZvrSpecLevelFull>& level);

  /// S_OK for yes; E_FAIL unless in edit mode.
  HRESULT IsAGS();
  HRESULT IsAMechanicalTool();
  HRESULT IsASet();

 private:
  /// Sets `out` to the feature in edit mode, to its number with the level's container in linkable mode.
  HRESULT SetOut(QORZvrSpecLevel& out, const QORBaseUnknown_var& feature, int number) const;
  bool Edit() const { return IsEditMode(); }
  bool Linkable() const { return IsLinkableMode_Fast(); }
  /// The result-out of a shape in the view of that number.
  static QORISpecObject_var ResultOutInView(const QORISpecObject_var& shape, int view);
};
