      * The customer record: an id and a name.
       01  CUST-REC.
           05  CUST-ID            PIC 9(4).
           05  CUST-NAME          PIC X(10).
