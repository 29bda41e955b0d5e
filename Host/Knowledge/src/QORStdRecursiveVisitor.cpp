// The recursive visitor of publishers.

#include "Host/Knowledge/QORStdRecursiveVisitor.h"

#include "Host/Knowledge/QORIParmPublisher.h"

// Hands an object to the wrapped visitor, then goes through the children of a publisher with a new
// visitor of one level less, so depth 0 visits the object alone. The first failure stays in
// stopped_ and is answered to later visits.
QOR_REGISTER(QORStdRecursiveVisitor).Answers<QORIVisitor>();

QORStdRecursiveVisitor::QORStdRecursiveVisitor(QORIVisitor_var visitor, int depth)
    : visitor_(std::move(visitor)), depth_(depth) {}

HRESULT QORStdRecursiveVisitor::Visit(const QORBaseUnknown_var& object) {
  if (FAILED(stopped_)) return stopped_;
  if (!visitor_) return S_OK;
  const HRESULT answer = visitor_->Visit(object);
  if (FAILED(answer)) return stopped_ = answer;
  const auto publisher = depth_ > 0 ? As<QORIParmPublisher>(object) : QORIParmPublisher_var();
  if (!publisher) return answer;
  const auto deeper = QORMake<QORStdRecursiveVisitor>(visitor_, depth_ - 1);
  publisher->VisitChildren(As<QORIVisitor>(deeper), 0);
  // The failure is fetched from the deeper visitor, since the result of VisitChildren is not used.
  if (FAILED(deeper->stopped_)) stopped_ = deeper->stopped_;
  return FAILED(stopped_) ? stopped_ : answer;
}
