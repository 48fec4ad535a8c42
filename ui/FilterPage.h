#pragma once
// The pager settings page: night switching, paging identifiers, the paging-line filter and ESPA options.
#include <QWidget>

namespace wex {

class FilterPage : public QWidget {
    Q_OBJECT
public:
    explicit FilterPage(QWidget* parent = nullptr);
};

}  // namespace wex
