#pragma once
// The base of the data-model checks: the objects to check, the findings, a level filter, the run of all five
// checks in a row, and the end-of-run hook that each check calls.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Kivaform/QORZvrChecks/QORZvrCheckInvalidity.h"

class QORZvrModelCheck {
 public:
  QORZvrModelCheck() = default;
  QORZvrModelCheck(const QORZvrModelCheck&) = default;
  QORZvrModelCheck& operator=(const QORZvrModelCheck&) = default;
  virtual ~QORZvrModelCheck() = default;

  virtual HRESULT SetObjectsToCheck(const QORListValQORBaseUnknown_var& objects);
  virtual HRESULT SetObjectToCheck(const QORBaseUnknown_var& object);
  /// 0, the initial value, keeps every finding.
  virtual HRESULT SetInvalidityLevel(QORZvrCheckInvalidity::Level level);
  /// S_OK when the check found nothing, 1 when it added findings, a failure code otherwise. The base has no
  /// check of its own and fails.
  virtual HRESULT Run();
  /// The solid, ordering, aggregation, back-up start-up and surfacic checks on this check's objects; their
  /// findings become this check's, filtered by its level. The first failure stops the walk and is returned.
  virtual HRESULT RunAllChecks();
  /// Appends copies of the findings; 1 when there are none, S_OK otherwise.
  virtual HRESULT GetInvalidities(QORListValQORZvrCheckInvalidity& findings) const;

 protected:
  /// Called by each check at the end of its run with the part it examined and its result.
  void SaveIfRequested(const QORIPrtPart_var& part, HRESULT result);

  QORListValQORBaseUnknown_var objects_;
  QORListValQORZvrCheckInvalidity findings_;
  QORZvrCheckInvalidity::Level level_ = 0;
};
