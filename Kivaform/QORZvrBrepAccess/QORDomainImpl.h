#pragma once
// The access object of a domain.

#include "Host/Features/QORIAlias.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessKindAlias.h"

/// A connected piece of a feature's result (a wire, a shell or a lump), as the factory makes it. It answers
/// the cell queries with the cells that lie inside it, filtered by scope and dimension and cached on the
/// access when it is asked in its own resolution scope.
class QORDomainImpl : public QORBRepAccessImpl, public virtual QORIZviUseDomainAccess, public virtual QORIAlias {
  QOR_CLASS(QORDomainImpl);

 public:
  QORDomainImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology, QORReportSelect* selector,
                QORBrpScope* scope, const QORListPtrQORBrpObject& nodes, QORMfBRepSelectInitMode initMode,
                double version)
      : QORBRepAccessImpl(namingContext, topology, selector, scope, nodes, MfDomainElement, initMode, version) {}

  void SetAlias(const QORUnicodeString& alias) override { QORBRepAccessRootImpl::SetAlias(alias); }
  QORUnicodeString GetAlias() override { return QORBRepAccessKindAlias(*this, "FeatureDOMAIN", true); }

  /// @name The internal topologies: appended to (or, for the dimension filter, cleared first), E_FAIL with
  /// empty outputs on failure.
  ///@{
  HRESULT GetInternalTopologiesFilteredByScope(QORBrpScope* scope, QORMfBRepType type,
                                               QORListValQORBaseUnknown_var& topologies, QORRawCollint& orientations,
                                               QORListValQORBaseUnknown_var& orientationObjects);
  HRESULT CalculateInternalTopologies(QORBrpScope* scope, QORMfBRepType type, QORListValQORBaseUnknown_var& topologies,
                                      QORRawCollint& orientations, QORListValQORBaseUnknown_var& orientationObjects);
  /// A dimension of -1 is the access's own.
  HRESULT GetInternalCellFilteredByDimension(QORBrpScope* scope, QORMfBRepType type, int dimension,
                                             QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations,
                                             QORListValQORBaseUnknown_var& orientationObjects);
  ///@}

  /// @name A domain is not featurized.
  ///@{
  QORISpecObject_var FeaturizeF(int unused1, int unused2) override;
  QORISpecObject_var FeaturizeF(std::uint32_t mode) override;
  QORISpecObject_var FeaturizeF() override;
  ///@}

  /// @name The cell queries, answered with the internal cells.
  ///@{
  QORListValQORCell_var GetCellsOfDimension(QORBrpScope* scope, int dimension, QORMfBRepType type) override;
  QORListValQORCell_var GetBRepCells(QORBrpScope* scope, QORMfBRepType type) override;
  QORListValQORCell_var GetCellsOfDimension(const QORISpecObject_var& feature, int dimension,
                                            QORMfBRepType type) override;
  QORListValQORCell_var GetCellsOfDimension(int dimension) override;
  QORListValQORCell_var GetBRepCells(const QORISpecObject_var& feature, QORMfBRepType type) override;
  QORListValQORCell_var GetBRepCells() override;
  int GetCells(QORBrpScope* scope, QORMfBRepType type, QORListValQORCell_var& cells, QORRawCollint& orientations,
               QORListValQORBaseUnknown_var& domains) override;
  ///@}

 private:
  /// Whether a query of the scope and type may use and fill the cached resolution.
  bool MayUseCache(QORBrpScope* scope, QORMfBRepType type);
  bool CacheHoldsResolution();
  bool IsOfOtherGraph(QORBrpScope* scope);
  QORListValQORCell_var InternalCells(QORBrpScope* scope, QORMfBRepType type, int dimension);
  /// The private cells query at dimension -1: S_OK, or E_FAIL with its breadcrumb.
  HRESULT GetPrivateCells(QORBrpScope* scope, QORMfBRepType type, QORListValQORBaseUnknown_var& cells,
                          QORRawCollint& orientations, QORListValQORBaseUnknown_var& orientationObjects);
};
