#pragma once
// The base of the B-rep features that are defined by a meaning rather than by a stored selector: their
// cells are computed again from that meaning at every build, through the derived class's own cell
// resolution. The intersection edge is its one concrete class; the base is never made alone.

#include "Host/Kernel/QORBody.h"
#include "Host/Runtime/QORList.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"

class QORBrpScope;

class QORMfSemanticBrep : public QORMfBRep {
  QOR_CLASS(QORMfSemanticBrep);

 public:
  /// The number of cells: the internal cells when the scope is the resolution scope and cells are cached,
  /// else the derived class's resolution.
  int Resolve(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells, int mode) override;
  using QORMfBRep::Resolve;
  int GNResolve(QORBrpScope* scope, QORSoftwareConfiguration* configuration, QORListValQORBaseUnknown_var& cells,
                QORListValQORReportSelect_var& selectors, QORRawCollint& flags, int mode) override;
  int GNResolveBReps(QORBrpScope* scope, QORSoftwareConfiguration* configuration,
                     QORListValQORBaseUnknown_var& accesses, std::uint32_t flags, int mode) override;

  /// @name Selector, label and super-B-rep operations: refused with a breadcrumb, nothing stored.
  ///@{
  int GNResolveNodes(QORBrpScope* scope, QORSoftwareConfiguration* configuration, int cardIndex,
                     QORListValQORBaseUnknown_var& accesses, std::uint32_t flags, int mode) override;
  QORReportSelect* GetCacheCurrentSelector() override;
  QORReportSelect* GetCacheRerouteSelector() override;
  QORHandle<QORReportSelect> GetSelector(QORBrpScope* scope) override;
  QORHandle<QORReportSelect> GetSelector() override;
  QORISpecObject_var GetSpecLabel() override;
  void SetCacheRerouteSelector(QORReportSelect* selector) override;
  QORUnicodeString GetEtiquette() override;
  void SetEtiquette(const QORUnicodeString& label) override;
  void SetSpecLabel(const QORISpecObject_var& specLabel) override;
  int IsImpactedBy(const QORISpecObject_var& feature) override;
  QORBaseUnknown_var GetSuperBRepFeature() override;
  /// Always a simple B-rep: only that mode is accepted without a breadcrumb, and none is stored.
  std::uint32_t GetSuperBRepMode() override;
  void SetSuperBRepMode(std::uint32_t mode) override;
  ///@}

  /// @name Supplied by the derived class.
  ///@{
  /// 1 when the feature may be patterned.
  virtual int GetCanBePatterned() = 0;
  /// The cells the definition designates in the scope with their orientations; `mode` 1 is the full
  /// resolution, `versionGiven` 1 takes `version` as the behaviour version. The number of cells.
  virtual int GNResolveCells(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations,
                             int mode, int versionGiven, int version) = 0;
  using QORMfBRep::GNResolveCells;
  /// The number of cells the last resolution cached.
  virtual HRESULT CachedCellsCount(int& count) = 0;
  virtual HRESULT GetDirectSickBody(QORBody_var& body) = 0;
  ///@}

 private:
  /// When the internal cells may stand for a resolution: never, only while the derived class has cells
  /// cached, or whenever the scope is the resolution scope.
  enum class Reuse { Never, CachedCells, InternalCells };
  /// The internal cells when `reuse` allows them and the scope is the resolution scope; else, or when they
  /// give none, the derived class's resolution.
  int ResolveCachedOrAfresh(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells, Reuse reuse);
};
