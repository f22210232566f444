#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/JsonFields.h"
#include "engine/core/Service.h"

namespace ruvo::platform {

struct Product {
    std::string id;
    /// As the store shows it, with the currency sign first.
    std::string localizedPrice;
    double price = 0;
    RUVO_FIELDS(id, localizedPrice, price)
};

/// The local stand-in for the store's list of products and prices, read from "store/products.json". No money moves.
class ProductList final : public System {
public:
    using Completion = std::function<void(const std::vector<Product>&)>;

    static ProductList& Get() { return Service<ProductList>(); }

    /// Answers at the start of the next frame.
    void Fetch(Completion done) { waiting_.push_back(std::move(done)); }

    void BeginFrame() override;

private:
    std::vector<Completion> waiting_;
};

} // namespace ruvo::platform
