#pragma once
// A container whose members are containers that it made: an applicative structure of a document (the
// containers of a proxy structure, for example) lives inside it. The members are saved and read back with
// it, each with its name, its kind, its own content and the payload of its extensions; their document is
// their owner's.

#include <vector>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORIFactoryOfContainers.h"

class QORContainerOfContainers : public QORContainer, public QORIFactoryOfContainers {
  QOR_CLASS(QORContainerOfContainers);

 public:
  QORContainerOfContainers();
  explicit QORContainerOfContainers(const char* name, const char* lateType = nullptr);
  ~QORContainerOfContainers() override;

  /// The member containers that answer the interface of that name, in creation order.
  QORListValQORBaseUnknown_var ListMembers(const char* interfaceName) override;
  HRESULT CreateContainer(const char* type, const char* interfaceName, const char* name,
                          QORBaseUnknown_var& container) override;
  /// The member of that name, empty when there is none.
  QORContainer_var Member(const char* name) const;

  HRESULT WriteContent(QORStreamWriter& out) override;
  HRESULT ReadContent(QORStreamReader& in) override;
  HRESULT AfterOpen() override;
  void DocumentOpened(QORDocument* opened) override;
  void Close() override;

 private:
  void Adopt(const QORContainer_var& member);
  std::vector<QORContainer_var> members_;
};
using QORContainerOfContainers_var = QORHandle<QORContainerOfContainers>;
