#pragma once
// How an intersection edge answers a replace: besides the support of every B-rep feature it points at its
// initial edge and at two lists of operand features, and each of these attributes is judged and re-pointed
// on its own. With semantic-edge replace switched off it answers as any B-rep sub-element feature.

#include "Host/Features/QORIAttrBehavior.h"
#include "Kivaform/QORMfReroute/QORMfBRepReplace.h"

class QORIMfPrivIntersectionEdge;

/// The replace adapter of intersection edges, by edge attribute.
class QORMfIntersEdgeReplaceExt : public QORMfBRepReplace {
  QOR_CLASS(QORMfIntersEdgeReplaceExt);

 public:
  HRESULT AllowReplace(const QORUnicodeString& role, const QORBaseUnknown_var& element, int& allowed) override;
  HRESULT IsElementValidForReplace(const QORUnicodeString& role, const QORBaseUnknown_var& newElement,
                                   QORUnicodeString& message, int& validity,
                                   const QORBaseUnknown_var& oldElement) override;
  HRESULT Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                  const QORBaseUnknown_var& oldElement) override;
  /// Replaces nothing: an intersection edge is re-pointed role by role.
  HRESULT ReplacePacket(const QORListValQORUnicodeString& roles, const QORListValQORBaseUnknown_var& oldElements,
                        const QORListValQORBaseUnknown_var& newElements, QORRawCollint& results,
                        QORListValQORUnicodeString& messages) override;
  HRESULT FindValidElementForReplace(const QORUnicodeString& role, const QORPathElement* path,
                                     const QORBaseUnknown* element, QORBaseUnknown_var& found) override;

 private:
  HRESULT AllowOperand(QORIMfPrivIntersectionEdge& edge, bool first, int mode, const QORBaseUnknown_var& element,
                       int& allowed);
  HRESULT ReplaceOperand(QORIMfPrivIntersectionEdge& edge, bool first, const QORBaseUnknown_var& newElement,
                         const QORBaseUnknown_var& oldElement);
  HRESULT ReplaceFeatureResInit(QORIMfPrivIntersectionEdge& edge, const QORBaseUnknown_var& newElement,
                                const QORBaseUnknown_var& oldElement);
};

/// What the values of an intersection edge's attributes must answer, for the feature modeler's checks.
/// Used only while semantic-edge replace is on.
class QORMfIntersEdgeAttrBehaviorExt : public QORIAttrBehavior {
  QOR_CLASS(QORMfIntersEdgeAttrBehaviorExt);

 public:
  /// Appends one list of interfaces per acceptable kind of value; the list is made when the caller has none.
  HRESULT GetRequestedBehavior(const QORUnicodeString& attribute,
                               std::unique_ptr<QORAttrBehaviorList>& behavior) override;
};

/// 1 while semantic-edge replace is on, so that the attribute behaviour applies; 0 when it is switched off.
int QORMfIntersEdgeAttrBehaviorPreCond();
