#include "platform/soap/http_rio.h"

#include "platform/net/http_client.h"

THTTPRIO::THTTPRIO(const TInterfaceInfo& intf, std::string url, const TInvokableClassRegistry& interfaces,
                   const TRemotableTypeRegistry& types)
    : intf_(interfaces.Entry(intf)), url_(std::move(url)), types_(types) {}

TSoapValue THTTPRIO::Invoke(std::string_view operation, const std::vector<TSoapArg>& args) const {
  THttpRequest request;
  request.Method = "POST";
  request.Url = url_;
  request.Body = BuildSoapRequest(intf_, operation, args, types_);
  const bool latin1 = IsLatin1Encoding(intf_.WSDLEncoding);
  request.Headers = {{"Content-Type", latin1 ? "text/xml; charset=ISO-8859-1" : "text/xml; charset=utf-8"},
                     {"SOAPAction", "\"" + intf_.SOAPAction(operation) + "\""}};
  request.ConnectTimeoutMs = ConnectTimeoutMs;
  request.TimeoutMs = ReceiveTimeoutMs;
  request.MaxResponseBytes = MaxResponseBytes;

  const THttpResponse response = THttpClient().Send(request);
  if (!response.IsSuccess() && !IsSoapFault(response.Body))
    throw ENetError("Erro HTTP " + std::to_string(response.StatusCode) + " " + response.ReasonPhrase,
                    response.StatusCode);
  return ParseSoapResponse(intf_, operation, response.Body, types_);
}
