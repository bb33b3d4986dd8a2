      * The customer record.
       01  CUST-REC.
           05  CUST-ID            PIC 9(4).
           05  CUST-NAME          PIC X(20).
