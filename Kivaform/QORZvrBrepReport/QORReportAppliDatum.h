#pragma once
// A leaf element of a datum report: an identifier and a geometry, named outside by the number of a
// topology. It has no nodes of its own to create.

#include <memory>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORReportAppliElt.h"
#include "Host/Runtime/QORString.h"

class QORReportAppliDatum : public QORReportAppliElt {
 public:
  QORReportAppliDatum(long identifier, const QORBaseUnknown_var& geometry);
  QORReportAppliDatum(const QORReportAppliDatum& other) = default;
  QORReportAppliDatum& operator=(const QORReportAppliDatum& other) = default;
  ~QORReportAppliDatum() override = default;

  std::unique_ptr<QORReportAppliElt> Copy() const override;
  virtual long GetID() const { return identifier_; }
  virtual int GetLevel() const { return level_; }
  virtual QORBaseUnknown_var GetGeometry() const { return geometry_; }
  /// Always raises: a datum element has no nodes to create.
  virtual void CreateNodes(QORBrpGraph* graph);
  /// E_FAIL without a graph, S_OK otherwise: a leaf has nothing of its own to judge.
  virtual HRESULT Check(QORBrpGraph* graph) const;
  /// The decimal text of the topology's number, as a new string; null when none can be made.
  virtual std::unique_ptr<QORString> GetExternalName(const QORBaseUnknown_var& topology) const;

 private:
  long identifier_ = 0;
  QORBaseUnknown_var geometry_;
  int level_ = 0;
};
