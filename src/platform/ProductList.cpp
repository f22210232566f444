/*
 * Answers queued requests for the product list, loading it just when somebody waits.
 */
#include "platform/ProductList.h"

#include "engine/core/Json.h"

namespace ruvo::platform {

void ProductList::BeginFrame() {
    if (waiting_.empty()) return;
    const auto products = LoadAsset<std::vector<Product>>("store/products.json");
    // The queue is emptied before the calls, so a callback may Fetch again; that request waits for
    // the next BeginFrame.
    for (const Completion& done : std::exchange(waiting_, {})) done(products);
}

} // namespace ruvo::platform
