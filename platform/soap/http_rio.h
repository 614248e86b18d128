#pragma once
// The proxy of an invokable interface over HTTP: each call posts the operation's SOAP 1.1
// request to the URL with its SOAPAction and reads the answer into the result.
#include "platform/net/http_client.h"
#include "platform/soap/envelope.h"
#include "platform/soap/registry.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class THTTPRIO {
public:
  THTTPRIO(const TInterfaceInfo& intf, std::string url, const TInvokableClassRegistry& interfaces = InvRegistry(),
           const TRemotableTypeRegistry& types = RemTypeRegistry());

  long ConnectTimeoutMs = 30000;
  long ReceiveTimeoutMs = 60000;
  std::size_t MaxResponseBytes = kDefaultMaxResponseBytes;  // a longer answer fails with ENetError

  // The operation's result; the caller owns the objects in it. ESoapFault for a fault,
  // ENetError for a failed exchange or an HTTP error status without a fault.
  TSoapValue Invoke(std::string_view operation, const std::vector<TSoapArg>& args) const;

private:
  const TRegisteredInterface& intf_;
  std::string url_;
  const TRemotableTypeRegistry& types_;
};
